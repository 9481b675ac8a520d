/*
 * Composes a request's address when the object is built or turned to the mirror, so a request that
 * waits keeps the address it was made with.
 */
#include "sdk/Net/NetInfo.h"

#include <utility>

#include "sdk/Net/NetBase.h"
#include "sdk/Net/UrlText.h"

// The authorisation query is read here, so a request built before NetBase::Init goes without one.
NetInfo::NetInfo(DL_OnReceive onReceive, std::any objectExtra, PostParams postParams, Commands::E command,
                 std::string_view baseUrl, bool isApi)
    : mDL_onReceive(std::move(onReceive)),
      m_objectExtra(std::move(objectExtra)),
      m_urlRequest(
          UrlText::Join(isApi ? UrlText::Join(baseUrl, "/api") : std::string(baseUrl), Commands::GetValue(command)) +
          NetBase::_AUTH_TOKEN()),
      ml_postParams(std::move(postParams)),
      me_netCommand(command) {}

NetInfo::NetInfo(DL_OnReceive onReceive, PostParams postParams, std::string urlEvents)
    : mDL_onReceive(std::move(onReceive)),
      m_urlRequest(std::move(urlEvents)),
      ml_postParams(std::move(postParams)),
      me_netCommand(Commands::_EVENTS) {}

// Only the operation and the address change; the handler, its value and the form fields stay.
NetInfo& NetInfo::SetReserve(std::string_view mirrorBase, std::string_view storeType, std::string_view accountId) {
  me_netCommand = Commands::_ORVEX_RESERVE;
  m_urlRequest =
      UrlText::Join(mirrorBase, "/stat/init/" + UrlText::Encode(storeType) + "/" + UrlText::Encode(accountId));
  return *this;
}
