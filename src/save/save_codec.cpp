#include "save/save_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace save {

namespace {

// A conversion descriptor, opened once per thread and direction: a file converts line by line.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The converted text, or the offset of the first input byte that could not be converted.
  struct Result {
    std::optional<std::string> out;
    std::size_t failedAt = 0;
  };

  Result run(std::string_view in) {
    Result r;
    if (!ok()) return r;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) {
      r.failedAt = in.size() - srcLeft;
      return r;
    }
    out.resize(out.size() - dstLeft);
    r.out = std::move(out);
    return r;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence that a lead byte opens; 0 for a byte that cannot lead one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

EncodeResult toCp1251(std::string_view utf8) {
  thread_local Converter c("WINDOWS-1251", "UTF-8");
  Converter::Result r = c.run(utf8);
  EncodeResult result;
  if (r.out) {
    result.bytes = std::move(r.out);
    return result;
  }
  if (!c.ok()) return result;  // no converter at all: no character to blame
  const std::size_t len =
      r.failedAt < utf8.size() ? sequenceLength(static_cast<unsigned char>(utf8[r.failedAt])) : 0;
  result.badCharacter = std::string(utf8.substr(r.failedAt, len == 0 ? 1 : len));
  return result;
}

std::optional<std::string> fromCp1251(std::string_view bytes) {
  thread_local Converter c("UTF-8", "WINDOWS-1251");
  return c.run(bytes).out;
}

bool looksLikeUtf8Text(std::string_view bytes) {
  bool wide = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t len = sequenceLength(lead);
    if (len == 0 || i + len > bytes.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    wide = wide || len > 1;
    i += len;
  }
  return wide;
}

}  // namespace save
