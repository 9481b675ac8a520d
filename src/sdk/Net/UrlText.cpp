#include "sdk/Net/UrlText.h"

namespace {
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The separators of an address's parts (RFC 3986 gen-delims and sub-delims).
bool Reserved(unsigned char c) {
  static constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=";
  return kReserved.find(char(c)) != std::string_view::npos;
}

bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void Escape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}
}  // namespace

std::string UrlText::Encode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (Unreserved(c))
      out += static_cast<char>(c);
    else
      Escape(out, c);
  }
  return out;
}

std::string UrlText::EncodeAddress(std::string_view address) {
  std::string out;
  out.reserve(address.size());
  for (size_t i = 0; i < address.size(); ++i) {
    auto c = static_cast<unsigned char>(address[i]);
    bool kept = Unreserved(c) || Reserved(c) ||
                (c == '%' && i + 2 < address.size() && Hex(address[i + 1]) && Hex(address[i + 2]));
    if (kept)
      out += static_cast<char>(c);
    else
      Escape(out, c);
  }
  return out;
}

std::string UrlText::Join(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string out(base);
  if (!path.empty()) {
    out += '/';
    out += path;
  }
  return out;
}

std::string UrlText::AuthQuery(std::string_view accountId, std::string_view token) {
  return "?id=" + Encode(accountId) + "&token=" + Encode(token);
}
