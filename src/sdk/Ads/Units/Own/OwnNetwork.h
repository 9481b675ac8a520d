#pragma once
// The SDK's own ad network: its creative loaders for the ad units, the content
// and click servers the backend names, the creative sizes for the views, and
// the views that draw each kind. Installed once at the SDK's start.

class OwnNetwork {
 public:
  static void Install();
};
