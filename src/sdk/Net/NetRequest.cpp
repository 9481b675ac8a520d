/*
 * Builds the backend's form requests from the device information and the account, and hands them
 * to the base class to send. A request starts as the default field list; the field-group methods
 * add what related requests share, the operation adds its own fields, and Send takes the finished
 * NetInfo. Ad events pass through SendAdEvent and crash reports through SendCrashReport, while
 * analytics records and downloads go to AppendEvent and StartRoutine instead. Create has to run
 * first: it initialises the base and makes this client the crash reporter until it is destroyed.
 */
#include "sdk/Net/NetRequest.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/ThreadTimer.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/EventRecord.h"
#include "sdk/Net/Keys.h"
#include "sdk/Net/NetDownloads.h"
#include "sdk/Net/Records/TRate.h"
#include "sdk/SdkSingletons.h"
#include "sdk/TambroEntry.h"

namespace {
// The device information exists from the centre's start-up on; before it (or
// in a test without it) the fields are those of an unknown device.
const IDevInfo* Dev() {
  // Logged for each field read, not once per request: GetDefaultParams alone gives four of these
  // lines.
  if (!DevInfo::_this()) eng::Log::Error("SDK: a backend request without device information");
  return DevInfo::_this();
}

// Takes the getter as a member pointer so that the null check sits in one place. The empty text of
// an unknown device makes AddPostParams leave the field out.
std::string Text(std::string (IDevInfo::*field)() const) {
  const IDevInfo* dev = Dev();
  return dev ? (dev->*field)() : std::string();
}

int32_t Number(int32_t (IDevInfo::*field)() const) {
  const IDevInfo* dev = Dev();
  return dev ? (dev->*field)() : 0;
}
}  // namespace

void NetRequest::Create(eng::GameObject* host, NetAccount account, BackendAddresses addresses) {
  if (mc_this) return;
  mc_this = new NetRequest();
  // Init comes before SetReporter, so that a crash report arriving through the reporter finds the
  // host and the addresses set.
  mc_this->Init(host, std::move(account), std::move(addresses));
  CrashReports::SetReporter(mc_this);
  SdkSingletons::AddReset([] {
    // Deleted before the pointer is cleared: the destructor compares itself with mc_this to decide
    // whether to give up the reporter, and would leave a dangling one if mc_this were already
    // null.
    delete mc_this;
    mc_this = nullptr;
  });
}

NetRequest::~NetRequest() {
  if (mc_this == this) CrashReports::SetReporter(nullptr);
}

std::string NetRequest::StoreType() const { return Text(&IDevInfo::_STORE_TYPE); }
std::string NetRequest::BundleCode() const { return Text(&IDevInfo::_BUNDLE_CODE); }

// The first-start flag is cleared only when the base says that the install report went through;
// until then this client leaves it alone. Without a local store nothing is recorded.
void NetRequest::OnInstallDelivered() {
  if (dbLocal::_this()) dbLocal::_this()->_firstStart(false);
}

// Time since the engine's start, not the date: 1.5 s gives 1500000. The result needs 64 bits, as
// 32 would overflow after about 36 minutes. Single precision makes it coarser as it grows: after
// one hour the product moves in steps of 256 microseconds.
int64_t NetRequest::GetTime() { return int64_t(float(eng::Time::time()) * 1000000.0f); }

// The order of the calls is the order of the fields in the form, so a new field belongs where the
// backend expects it.
PostParams NetRequest::GetDefaultParams() const {
  PostParams p;
  AddPostParams(p, Keys::_PACKAGE_NAME, Text(&IDevInfo::_PACKAGE_NAME));
  AddPostParams(p, Keys::_CLIENT_ID, Text(&IDevInfo::_CLIENT_ID));
  AddPostParams(p, Keys::_CLIENT_TYPE, Number(&IDevInfo::_CLIENT_TYPE));
  AddPostParams(p, Keys::_STORE_TYPE, Text(&IDevInfo::_STORE_TYPE));
  return p;
}

// Shared by OrvexInit and OrvexScenarioGet, so a field added here goes out with both; what only
// one of them needs is appended by that caller.
PostParams NetRequest::GetPostInitOrGs(EAdUnitType::E _eAdUnitType, bool _isQueueReset) const {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_TEST, account().isTesting ? "1" : "0");
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  AddPostParams(p, Keys::_BUNDLE_CODE, Text(&IDevInfo::_BUNDLE_CODE));
  AddPostParams(p, Keys::_SCREEN_HEIGHT, Number(&IDevInfo::_SCREEN_HEIGHT));
  AddPostParams(p, Keys::_SCREEN_WIDTH, Number(&IDevInfo::_SCREEN_WIDTH));
  AddPostParams(p, Keys::_SCREEN_ORIENTATION, Number(&IDevInfo::_SCREEN_ORIENTATION));
  AddPostParams(p, Keys::_DEVICE_LANGUAGE, Text(&IDevInfo::_DEVICE_LANGUAGE));
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, Text(&IDevInfo::_OPERATING_SYSTEM_VERSION));
  AddPostParams(p, Keys::_MAKE, Text(&IDevInfo::_MAKE));
  AddPostParams(p, Keys::_MODEL, Text(&IDevInfo::_MODEL));
  // An ad type of -1 is sent as the number of _ERROR; other values go out unchanged.
  AddPostParams(p, Keys::_AD_TYPE_ID, _eAdUnitType == -1 ? int32_t(EAdUnitType::_ERROR) : int32_t(_eAdUnitType));
  AddPostParams(p, Keys::_QUEUE_RESET, _isQueueReset ? 1 : 0);
  // Nothing about the user goes out for a children's app.
  if (account().contentRating != EContentRating::_CHILDREN) {
    AddPostParams(p, Keys::_YOB, Number(&IDevInfo::_YOB));
    AddPostParams(p, Keys::_GENDER, Text(&IDevInfo::_GENDER));
  }
  return p;
}

// Only builds the fields, in spite of its name; the caller adds its own and passes the list to
// SendAdEvent.
PostParams NetRequest::SendEventDefault(EAdNetworkType::E _eAdNetworkType, int32_t _eAdUnitPrice,
                                        const std::string& _tambroAdId, EAdUnitType::E _eAdUnitType) const {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(_eAdNetworkType));
  AddPostParams(p, Keys::_AD_PRICE_LEVEL, _eAdUnitPrice);
  AddPostParams(p, Keys::_TAMBRO_AD_ID, _tambroAdId);
  AddPostParams(p, Keys::_BUNDLE_CODE, Text(&IDevInfo::_BUNDLE_CODE));
  AddPostParams(p, Keys::_AD_TYPE_ID, int32_t(_eAdUnitType));
  // Taken while the form is built, so a report that waits in the queue still carries the time of
  // its event and not that of its delivery.
  AddPostParams(p, Keys::_TIME, GetTime());
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  return p;
}

// Like SendEventDefault this only builds fields, but without those that describe an ad;
// SendRateAppResult adds the rest.
PostParams NetRequest::SendEventRateApp() const {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_BUNDLE_CODE, Text(&IDevInfo::_BUNDLE_CODE));
  AddPostParams(p, Keys::_TIME, GetTime());
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  return p;
}

// The command decides inside Send whether the report is queued. No value is attached, so a handler
// gets an empty std::any with its answer.
void NetRequest::SendAdEvent(Commands::E command, PostParams params, DL_OnReceive onReceive) {
  Send(NetInfo(std::move(onReceive), {}, std::move(params), command, addresses().adEvent, true));
}

// An empty referrer only leaves its field out; the report still goes, and its delivery leads to
// OnInstallDelivered.
void NetRequest::OnInstallRefferer(const std::string& _installRefferer) {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  AddPostParams(p, Keys::_UTM_RAW, _installRefferer);
  SendAdEvent(Commands::_EVENT_INSTALL, std::move(p));
}

// The ad type travels twice: as a form field for the backend, and as the value handed back to the
// handler. That std::any holds an EAdUnitType::E, so a std::any_cast to int would fail.
void NetRequest::OrvexInit(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, const std::string& _eAdUnitTypeList,
                           bool _isQueueReset) {
  PostParams p = GetPostInitOrGs(_eAdUnitType, _isQueueReset);
  AddPostParams(p, Keys::_AD_TYPE_LIST, _eAdUnitTypeList);
  Send(NetInfo(std::move(_onReceive), _eAdUnitType, std::move(p), Commands::_ORVEX_INIT, addresses().mediation, true));
}

// Hands the ad type back in the same way as OrvexInit and uses the same base address, but sends no
// list of ad types.
void NetRequest::OrvexScenarioGet(DL_OnReceive _onReceive, EAdUnitType::E _eAdUnitType, bool _isQueueReset) {
  Send(NetInfo(std::move(_onReceive), _eAdUnitType, GetPostInitOrGs(_eAdUnitType, _isQueueReset),
               Commands::_ORVEX_SCENARIO_GET, addresses().mediation, true));
}

// Goes without a handler, so no caller learns the outcome.
void NetRequest::SendSessionTime(int32_t _sessionTime) {
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, Text(&IDevInfo::_OPERATING_SYSTEM_VERSION));
  AddPostParams(p, Keys::_BUNDLE_CODE, Text(&IDevInfo::_BUNDLE_CODE));
  AddPostParams(p, Keys::_SESSION_TIME, _sessionTime);
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_SESSION_TIME, addresses().session, true));
}

void NetRequest::SendEventLoaded(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                                 const std::string& _tambroAdId) {
  SendAdEvent(Commands::_EVENT_ON_LOADED, SendEventDefault(_eAdNetworkType, _eAdUnitPrice, _tambroAdId, _eAdUnitType));
}

// The error code is the one field that this event adds to the common ones.
void NetRequest::SendEventLoadFailed(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType,
                                     int32_t _eAdUnitPrice, const std::string& _tambroAdId, int32_t _errorCode) {
  SendAdEventWith(Commands::_EVENT_LOAD_FAILED, _eAdNetworkType, _eAdUnitType, _eAdUnitPrice, _tambroAdId,
                  Keys::_ERROR_TYPE_INT, _errorCode);
}

void NetRequest::SendEventShowing(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                                  int32_t _ruleId, const std::string& _tambroAdId) {
  SendAdEventWith(Commands::_EVENT_SHOWING, _eAdNetworkType, _eAdUnitType, _eAdUnitPrice, _tambroAdId, Keys::_ID_RULE,
                  _ruleId);
}

// Price and ad type arrive in another order than in SendEventShowing; the call below puts them in
// the order SendAdEventWith takes. An empty message leaves the error field out.
void NetRequest::SendEventShowingError(EAdNetworkType::E _eAdNetworkType, int32_t _adUnitPrice,
                                       const std::string& _tambroAdId, EAdUnitType::E _eAdUnitType,
                                       const std::string& _messageError) {
  SendAdEventWith(Commands::_EVENT_SHOW_ERROR, _eAdNetworkType, _eAdUnitType, _adUnitPrice, _tambroAdId, Keys::_ERROR,
                  _messageError);
}

// Carries the same fields as SendEventShowing; only the command tells the two apart.
void NetRequest::SendEventClick(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType, int32_t _eAdUnitPrice,
                                int32_t _ruleId, const std::string& _tambroAdId) {
  SendAdEventWith(Commands::_EVENT_CLICK, _eAdNetworkType, _eAdUnitType, _eAdUnitPrice, _tambroAdId, Keys::_ID_RULE,
                  _ruleId);
}

// V selects the AddPostParams overload: an int32_t widens to the integer one, a std::string takes
// the text one and is left out when empty. The extra field always comes after the common ones.
template <class V>
void NetRequest::SendAdEventWith(Commands::E command, EAdNetworkType::E network, EAdUnitType::E kind, int32_t price,
                                 const std::string& tambroAdId, const char* key, const V& value) {
  PostParams p = SendEventDefault(network, price, tambroAdId, kind);
  AddPostParams(p, key, value);
  SendAdEvent(command, std::move(p));
}

// Does not use SendAdEventWith, since it adds two fields and has a handler for the answer. The ad
// type is fixed to _REWARD, so the caller does not pass one.
void NetRequest::SendEventRewarded(DL_OnReceive _onReceive, EAdNetworkType::E _eAdNetworkType, int32_t _eAdUnitPrice,
                                   int32_t _ruleId, const std::string& _tambroAdId, bool _isIgnore) {
  PostParams p = SendEventDefault(_eAdNetworkType, _eAdUnitPrice, _tambroAdId, EAdUnitType::_REWARD);
  AddPostParams(p, Keys::_ID_RULE, _ruleId);
  AddPostParams(p, Keys::_IGNORE_REWARD, _isIgnore ? 1 : 0);
  SendAdEvent(Commands::_EVENT_REWARD, std::move(p), std::move(_onReceive));
}

// Reuses two ad fields for other contents: the rule id carries TRate::_qID(), and the price level
// carries the number of the user's result.
void NetRequest::SendRateAppResult(DL_OnReceive _onReceive, ERateAppResult::E _eRateAppResult, int32_t /*_rateValue*/) {
  PostParams p = SendEventRateApp();
  AddPostParams(p, Keys::_ID_RULE, TRate::_qID());
  AddPostParams(p, Keys::_AD_PRICE_LEVEL, int32_t(_eRateAppResult));
  SendAdEvent(Commands::_EVENT_RATE_APP, std::move(p), std::move(_onReceive));
}

void NetRequest::CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                            const std::string& _messageCodeError) {
  CrashSend(_className, _methodName, "???", _code, _messageCodeError);
}

void NetRequest::CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                           const std::string& _messageCodeError) {
  CrashSend(_className, _methodName, "!!!", _code, _messageCodeError);
}

void NetRequest::CrashSend(const std::string& className, const std::string& methodName, const char* marker,
                           const std::string& code, const std::string& message) {
  // Tested before any text is built, so a full queue costs only a trace line. The queue is shared
  // with the ad events, which can fill it too: with 232 waiting the report goes on, with 233 it is
  // dropped.
  if (queueSize() >= kQueueMax) {
    Trace(Commands::_CRASH_REPORT, "dropped");
    return;
  }
  std::string details = "U_SDK: " + className + ": " + methodName + ": " + marker;
  SendCrashReport(details, code.empty() ? message : code + ": " + message);
}

void NetRequest::SendCrashReport(const std::string& _crashDetails, const std::string& _messageError) {
  // "&" would end the value for the report's readers.
  std::string report = _messageError;
  // Changes the copy, so the caller's text stays as it was: "a&b" is reported as "a$b".
  std::replace(report.begin(), report.end(), '&', '$');
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_SDK_VERSION_CODE, TambroCenter::_SDK_VERSION_FULL);
  AddPostParams(p, Keys::_OPERATING_SYSTEM_VERSION, Text(&IDevInfo::_OPERATING_SYSTEM_VERSION));
  AddPostParams(p, Keys::_MAKE, Text(&IDevInfo::_MAKE));
  AddPostParams(p, Keys::_MODEL, Text(&IDevInfo::_MODEL));
  AddPostParams(p, Keys::_BUNDLE_CODE, Text(&IDevInfo::_BUNDLE_CODE));
  AddPostParams(p, Keys::_CRASH_DETAILS, _crashDetails);
  AddPostParams(p, Keys::_CRASH_REPORT, report);
  AddPostParams(p, Keys::_TIME, GetTime());
  // The false leaves "/api" out of the address, unlike the other requests built here.
  Send(NetInfo(nullptr, {}, std::move(p), Commands::_CRASH_REPORT, addresses().crashReport, false));
}

void NetRequest::SetEventsUID(Dl_OnEvents _onEvents, const std::string& _uId) { StartEvents(_onEvents, _uId); }

// The record gets ThreadTimer's time at this call, not GetTime's running time, so waiting for a
// batch does not shift it.
void NetRequest::AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                           float _value) {
  AppendEvent(EventRecord::Build(_name, _subName, _extra, _value, ThreadTimer::GetUnixTimeStampMiliSeconds()));
}

// The routine takes the address by value, so the caller's string need not outlive this call.
void NetRequest::LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture) {
  StartRoutine("IELoad", NetDownloads::IELoadTexture(_url, std::move(_onLoadTexture)));
}

// The pivot defaults to the middle of the picture.
void NetRequest::LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) {
  LoadSprite(_url, _pixelsPerUnit, eng::Vec2{0.5f, 0.5f}, std::move(_onLoadSprite));
}

void NetRequest::LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                            Dl_OnLoadSprite _onLoadSprite) {
  // Written as a negated comparison so that NaN is caught along with zero and negative sizes.
  if (!(_pixelsPerUnit > 0)) {
    eng::Log::Error(eng::Log::Cat("SDK: a sprite of ", _pixelsPerUnit, " pixels per unit; 100 used"));
    _pixelsPerUnit = 100;
  }
  // The handler runs after this method has returned, so the pivot and the size are captured by
  // copy; the size must be corrected before this point. A failed download passes nullptr on and
  // makes no sprite.
  LoadTexture(_url, [=, onLoad = std::move(_onLoadSprite)](std::shared_ptr<eng::Texture> texture) {
    if (onLoad) onLoad(texture ? eng::Sprite::Create(std::move(texture), _pivot, _pixelsPerUnit) : nullptr);
  });
}

// Runs under the same routine name as the pictures, but hands over the raw bytes with nothing
// decoded.
void NetRequest::LoadVideo(const std::string& _urlVideo, Dl_OnLoadVideo _onLoadVideo) {
  StartRoutine("IELoad", NetDownloads::IELoadVideo(_urlVideo, std::move(_onLoadVideo)));
}
