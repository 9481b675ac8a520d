#pragma once
// Who the client speaks for: the account and its access token (a secret), and
// the ads facade's settings that go into the mediation requests.

#include <string>

#include "sdk/TambroDelegates.h"

struct NetAccount {
  std::string accountId;
  std::string accessToken;
  bool isTesting = false;
  EContentRating::E contentRating = EContentRating::_CHILDREN;
};
