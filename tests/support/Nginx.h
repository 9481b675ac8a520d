#pragma once
// Debian's nginx as a real TLS peer on loopback, started once per test process and stopped at
// exit. Everything lives in a temp dir: a test CA and, signed by it, a certificate for
// 127.0.0.1 and localhost; an unrelated CA with a certificate of its own; a certificate from
// the test CA for another host name; the configuration, logs and files to serve.
//
// Servers, all on 127.0.0.1 and all serving root():
//   trustedUrl()    https, certificate from the CA in caFile()
//   untrustedUrl()  https, certificate from the unrelated CA in untrustedCaFile()
//   otherNameUrl()  https, certificate from the test CA for "other.example" only
//   plainUrl()      plain http
// On the trusted server "/to-http/P" answers 302 to plainUrl() + "/P", and "/to-https/P" 302
// to trustedUrl() + "/P".
//
// Start it from the main thread: the server is told to end with the thread that started it, so
// a test process that dies leaves no server behind.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

class Nginx {
 public:
  static constexpr const char* kBinary = "/usr/sbin/nginx";

  static Nginx& Shared() {
    static Nginx nginx;
    return nginx;
  }

  // False with a reason in error() when nginx or openssl is missing or the server did not start.
  bool running() const { return pid_ > 0; }
  const std::string& error() const { return error_; }

  std::string trustedUrl() const { return Url("https", ports_[kTrusted]); }
  std::string untrustedUrl() const { return Url("https", ports_[kUntrusted]); }
  std::string otherNameUrl() const { return Url("https", ports_[kOtherName]); }
  std::string plainUrl() const { return Url("http", ports_[kPlain]); }
  std::string caFile() const { return Path("ca.pem"); }
  std::string untrustedCaFile() const { return Path("other-ca.pem"); }  // the CA of untrustedUrl()
  std::filesystem::path root() const { return dir_ / "www"; }

  // The file every server serves at `path` (from the root, e.g. "/pic/a.png"), its folders made.
  std::string FileFor(const std::string& path) const {
    const std::filesystem::path file = root() / std::filesystem::path(path).relative_path();
    std::filesystem::create_directories(file.parent_path());
    return file.string();
  }
  // Puts `bytes` at `path`.
  void Serve(const std::string& path, std::string_view bytes) const {
    std::ofstream(FileFor(path), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  ~Nginx() {
    Stop();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  Nginx(const Nginx&) = delete;
  Nginx& operator=(const Nginx&) = delete;

 private:
  enum Server { kTrusted, kUntrusted, kOtherName, kPlain, kServers };
  static constexpr int kStartAttempts = 3;  // a free port may be taken before nginx binds it

  Nginx() {
    if (access(kBinary, X_OK) != 0) {
      error_ = std::string(kBinary) + " is missing: scripts/setup installs Debian's nginx";
      return;
    }
    std::string name = (std::filesystem::temp_directory_path() / "tz-nginx-XXXXXX").string();
    if (!mkdtemp(name.data())) {
      error_ = "cannot make a temp dir in " + std::filesystem::temp_directory_path().string();
      return;
    }
    dir_ = name;
    std::filesystem::create_directories(root());
    std::filesystem::create_directories(dir_ / "temp");
    if (!MakeCertificates()) return;
    for (int attempt = 0; attempt < kStartAttempts && !running(); ++attempt) Start();
  }

  static std::string Url(const char* scheme, int port) {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
  }

  std::string Path(const std::string& file) const { return (dir_ / file).string(); }

  // Runs `args` with output to the temp dir's command log; true when it exits with 0.
  bool Run(const std::vector<std::string>& args) {
    const pid_t pid = Spawn(args, Path("commands.log"));
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error_ = args[0] + " " + args[1] + " failed: " + ReadFile(Path("commands.log"));
    return false;
  }

  // Forks and executes `args` with stdout and stderr appended to `log` and none of the test's
  // other files (sockets of clients under test stay ours alone); the child ends with the thread
  // that started it.
  static pid_t Spawn(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
      }
      close_range(3, ~0u, 0);
      execv(argv[0], argv.data());
      _exit(127);
    }
    return pid;
  }

  static std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }

  // An openssl configuration with the extensions of a CA and of a server certificate.
  void WriteOpensslConfig() const {
    std::ofstream(Path("openssl.cnf")) << "[req]\n"
                                          "distinguished_name = dn\n"
                                          "prompt = no\n"
                                          "[dn]\n"
                                          "[ca]\n"
                                          "basicConstraints = critical, CA:true\n"
                                          "keyUsage = critical, keyCertSign, cRLSign\n"
                                          "subjectKeyIdentifier = hash\n"
                                          "[server]\n"
                                          "basicConstraints = critical, CA:false\n"
                                          "keyUsage = critical, digitalSignature\n"
                                          "extendedKeyUsage = serverAuth\n"
                                          "subjectKeyIdentifier = hash\n"
                                          "authorityKeyIdentifier = keyid:always\n";
  }

  // A P-256 key NAME.key and certificate NAME.pem for `subject`: self-signed as a CA when
  // `issuer` is empty, else a server certificate for the names `san` signed by `issuer`.
  bool Certificate(const std::string& name, const std::string& subject, const std::string& issuer,
                   const std::string& san) {
    std::vector<std::string> args = {"/usr/bin/openssl", "req", "-x509", "-config", Path("openssl.cnf")};
    args.insert(args.end(), {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "30"});
    args.insert(args.end(), {"-subj", "/CN=" + subject, "-keyout", Path(name + ".key"), "-out", Path(name + ".pem")});
    if (issuer.empty()) {
      args.insert(args.end(), {"-extensions", "ca"});
    } else {
      args.insert(args.end(), {"-extensions", "server", "-addext", "subjectAltName = " + san});
      args.insert(args.end(), {"-CA", Path(issuer + ".pem"), "-CAkey", Path(issuer + ".key")});
    }
    return Run(args);
  }

  bool MakeCertificates() {
    if (access("/usr/bin/openssl", X_OK) != 0) {
      error_ = "/usr/bin/openssl is missing: scripts/setup installs Debian's openssl";
      return false;
    }
    WriteOpensslConfig();
    return Certificate("ca", "Toothy Zoo test CA", "", "") &&
           Certificate("trusted", "127.0.0.1", "ca", "IP:127.0.0.1, DNS:localhost") &&
           Certificate("other-ca", "Unrelated test CA", "", "") &&
           Certificate("untrusted", "127.0.0.1", "other-ca", "IP:127.0.0.1, DNS:localhost") &&
           Certificate("other-name", "other.example", "ca", "DNS:other.example");
  }

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
  }

  // Ports that were free a moment ago, one for each server: all are held until all are
  // known, so no two are the same.
  void PickFreePorts() {
    std::array<int, kServers> sockets{};
    for (size_t i = 0; i < sockets.size(); ++i) {
      sockets[i] = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address = Loopback(0);
      socklen_t size = sizeof address;
      ports_[i] = 0;
      if (bind(sockets[i], reinterpret_cast<sockaddr*>(&address), size) == 0 &&
          getsockname(sockets[i], reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        ports_[i] = ntohs(address.sin_port);
      }
    }
    for (int fd : sockets) close(fd);
  }

  static bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
  }

  std::string TlsServer(Server server, const char* certificate, const std::string& extra = "") const {
    return "  server {\n    listen 127.0.0.1:" + std::to_string(ports_[server]) + " ssl;\n    ssl_certificate " +
           Path(certificate) + ".pem;\n    ssl_certificate_key " + Path(certificate) + ".key;\n" + extra + "  }\n";
  }

  void WriteNginxConfig() const {
    const std::string temp = Path("temp");
    std::string config = "daemon off;\nmaster_process off;\npid " + Path("nginx.pid") + ";\nerror_log " +
                         Path("error.log") + " info;\nevents { worker_connections 64; }\nhttp {\n  access_log " +
                         Path("access.log") + ";\n";
    for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
      config += "  " + std::string(kind) + "_temp_path " + temp + "/" + kind + ";\n";
    }
    config += "  types { image/png png; image/jpeg jpg; }\n  default_type application/octet-stream;\n  root " +
              root().string() + ";\n";
    config += TlsServer(kTrusted, "trusted",
                        "    location /to-http/ { rewrite ^/to-http(/.*)$ " + plainUrl() + "$1 redirect; }\n" +
                            "    location /to-https/ { rewrite ^/to-https(/.*)$ " + trustedUrl() + "$1 redirect; }\n");
    config += TlsServer(kUntrusted, "untrusted");
    config += TlsServer(kOtherName, "other-name");
    config += "  server { listen 127.0.0.1:" + std::to_string(ports_[kPlain]) + "; }\n}\n";
    std::ofstream(Path("nginx.conf")) << config;
  }

  // Starts nginx on fresh ports, each attempt with its own logs, and waits until every server
  // accepts, or nginx has ended.
  void Start() {
    PickFreePorts();
    WriteNginxConfig();
    for (const char* file : {"nginx.out", "error.log", "nginx.pid"}) std::filesystem::remove(dir_ / file);
    pid_ = Spawn({kBinary, "-p", dir_.string(), "-e", Path("error.log"), "-c", Path("nginx.conf")}, Path("nginx.out"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
      // nginx writes its pid once it has bound every port, so a port that another program took
      // in the meantime cannot pass for ours.
      bool ready = std::filesystem::exists(dir_ / "nginx.pid");
      for (int port : ports_) ready = ready && Accepts(port);
      if (ready) {
        error_.clear();
        return;
      }
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Stop();
    error_ = "nginx did not start: " + ReadFile(Path("nginx.out")) + ReadFile(Path("error.log"));
  }

  // SIGTERM ends nginx at once; SIGKILL after a bounded wait in case it hangs.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 400; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) != 0) {
        pid_ = 0;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  std::filesystem::path dir_;
  std::array<int, kServers> ports_{};
  pid_t pid_ = 0;
  std::string error_;
};

}  // namespace test
