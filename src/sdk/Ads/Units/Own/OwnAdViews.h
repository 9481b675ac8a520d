#pragma once
// Where the own network's loaders find the view that draws each kind of ad.
// The views are wired in when the network is installed; a kind without a view
// (or whose view is not built) draws nothing, and a full-screen ad then closes
// at once, so nobody waits on it.

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"
#include "sdk/Ads/Units/IOnClientAdUnit.h"
#include "sdk/Ads/Units/Own/IOnLoaderAdUnit.h"

class OwnAdViews {
 public:
  struct View {
    // Content, listener, click path and display time in seconds (the full-screen ads use it);
    // false when no view took it.
    std::function<bool(IOnLoaderAdUnit*, IOnClientAdUnit*, const std::string&, int32_t)> show;
    std::function<void()> hide;
    // The view forgets `content` if it holds it, and `listener` (when not null) if it reports to it.
    std::function<void(IOnLoaderAdUnit* content, IOnClientAdUnit* listener)> release;
  };

  // An empty view removes the kind's.
  static void Set(EAdUnitType::E kind, View view);
  // The kind's view; nullptr when it has none.
  static const View* Of(EAdUnitType::E kind);
};
