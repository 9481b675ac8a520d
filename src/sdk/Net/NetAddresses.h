#pragma once
// The six base addresses of the backend and its companions. Where they come
// from (configuration, a test's server) is the caller's business.

#include <string>

struct NetAddresses {
  std::string mediation;    // init and scenario requests
  std::string mirror;       // static copy of the init answer
  std::string adEvent;      // install, ad events, rewards, rate-the-app
  std::string session;      // session time
  std::string crashReport;  // crash reports
  std::string events;       // event collection; holds the two-character shard placeholder "XX"
};
