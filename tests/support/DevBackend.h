#pragma once
// The development backend (tools/devbackend/run) as a child of the test process: started once on a
// free port, ended with SIGTERM at exit. Control calls use libcurl's easy interface directly, so
// they do not depend on the client under test.

#include <curl/curl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#ifndef TZ_DEVBACKEND_RUN
#error "TZ_DEVBACKEND_RUN must name tools/devbackend/run (see tests/CMakeLists.txt)"
#endif

namespace test {

class DevBackend {
 public:
  // The one backend of this test process, started on first use.
  static DevBackend& Shared() {
    static DevBackend backend;
    return backend;
  }

  static constexpr const char* kAccount = "dev-account";
  static constexpr const char* kToken = "dev-token-5f2c9a71";

  const std::string& url() const { return url_; }
  // The authorisation query the /api/... paths and /report expect.
  static std::string AuthQuery() { return std::string("?id=") + kAccount + "&token=" + kToken; }

  // fault: {"fault": NAME, ...params, "times": N}; the path is added here.
  void SetFault(const std::string& path, nlohmann::json fault) {
    fault["path"] = path;
    Control("POST", "/_dev/faults", fault.dump());
  }
  void ClearFaults() { Control("DELETE", "/_dev/faults"); }
  nlohmann::json Requests() { return nlohmann::json::parse(Control("GET", "/_dev/requests")); }
  void ClearRequests() { Control("DELETE", "/_dev/requests"); }

  // A CURLOPT_WRITEFUNCTION that appends to the std::string in CURLOPT_WRITEDATA.
  static size_t AppendBody(char* data, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
  }

  DevBackend(const DevBackend&) = delete;
  DevBackend& operator=(const DevBackend&) = delete;

 private:
  static constexpr int kStartWaitMs = 20000;  // a guard against a hung start, not a timing

  DevBackend() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("DevBackend: pipe failed");
    const std::string script = TZ_DEVBACKEND_RUN;
    char* const argv[] = {const_cast<char*>(script.c_str()), const_cast<char*>("--port"), const_cast<char*>("0"),
                          const_cast<char*>("--quiet"), nullptr};
    child_ = fork();
    if (child_ == 0) {
      // Only async-signal-safe calls between fork and exec. The backend dies with the thread
      // that started it, so first use it from the test's main thread.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execv(argv[0], argv);
      _exit(127);
    }
    close(out[1]);
    if (child_ < 0) {
      close(out[0]);
      throw std::runtime_error("DevBackend: fork failed");
    }
    url_ = ReadLine(out[0]);
    close(out[0]);
    if (url_.rfind("http://127.0.0.1:", 0) != 0) {
      Stop();
      throw std::runtime_error("DevBackend: " + script + " printed \"" + url_ + "\" instead of its address");
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }

  ~DevBackend() { Stop(); }

  void Stop() {
    if (child_ <= 0) return;
    kill(child_, SIGTERM);
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }

  // The first line of the child's stdout, waiting at most kStartWaitMs for it.
  static std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, kStartWaitMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  std::string Control(const char* method, const std::string& path, const std::string& body = {}) {
    CURL* curl = curl_easy_init();
    std::string answer;
    const std::string address = url_ + path;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DevBackend::AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    if (!body.empty()) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK || status != 200)
      throw std::runtime_error(std::string("DevBackend: ") + method + " " + path +
                               " failed: " + (code != CURLE_OK ? curl_easy_strerror(code) : answer));
    return answer;
  }

  std::string url_;
  pid_t child_ = -1;
};

}  // namespace test
