#pragma once
// One backend request: its handler, the value handed back with the answer,
// its full address, its form fields and its operation.

#include <any>
#include <string>
#include <string_view>

#include "sdk/Net/Commands.h"
#include "sdk/Net/NetDelegates.h"

class NetInfo {
 public:
  // address = base + ("/api" when isApi) + the operation's path + the authorisation query.
  NetInfo(DL_OnReceive onReceive, std::any objectExtra, PostParams postParams, Commands::E command,
          std::string_view baseUrl, bool isApi);
  // An events batch: its address as given, without authorisation query.
  NetInfo(DL_OnReceive onReceive, PostParams postParams, std::string urlEvents);

  // Turns an init request into its fallback: a GET of the mirror's copy
  // base + "/stat/init/" + store type + "/" + account id.
  NetInfo& SetReserve(std::string_view mirrorBase, std::string_view storeType, std::string_view accountId);

  const DL_OnReceive& _onReceive() const { return mDL_onReceive; }
  const std::any& _objectExtra() const { return m_objectExtra; }
  const std::string& _urlRequest() const { return m_urlRequest; }
  const PostParams& _postParams() const { return ml_postParams; }
  Commands::E _eNetCommand() const { return me_netCommand; }
  std::string _netCommand() const { return Commands::GetValue(me_netCommand); }

 private:
  DL_OnReceive mDL_onReceive;
  std::any m_objectExtra;
  std::string m_urlRequest;
  PostParams ml_postParams;
  Commands::E me_netCommand;
};
