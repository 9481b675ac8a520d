#pragma once
// What the driven object reports to its ad unit. The same calls as the
// plug-in's ad unit reports; on this side they come on the main thread only
// (the plug-in wrapper hands them over through the main-thread queue).

#include "plugin_contract/IOnClientAdUnit.h"

using IOnClientAdUnit = contract::IOnClientAdUnit;
