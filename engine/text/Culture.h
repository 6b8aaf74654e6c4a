#pragma once
// How the device writes numbers and dates: a culture name ("en-US", "id-ID") and the time zone
// of its clock. The current culture starts from the system locale; tests pass one explicitly
// or set it. Culture data comes from ICU, so no machine's generated locales matter.

#include <string>
#include <string_view>

namespace ak {

class Culture {
public:
    // An unknown name writes a log line and gives en-US. An empty time zone is the system's;
    // an unknown one writes a log line and gives UTC.
    explicit Culture(std::string_view name, std::string_view timeZone = {});

    // BCP 47 form, e.g. "id-ID".
    const std::string& name() const { return name_; }
    // IANA zone id, e.g. "Asia/Jakarta"; empty for the system's zone.
    const std::string& timeZone() const { return timeZone_; }

    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    // From LC_ALL, else LANG.
    static Culture FromSystem();
    // "id_ID.UTF-8" -> id-ID; "C", "POSIX" and "" -> en-US.
    static Culture FromPosixLocale(std::string_view locale);

private:
    std::string name_;
    std::string timeZone_;
};

}  // namespace ak
