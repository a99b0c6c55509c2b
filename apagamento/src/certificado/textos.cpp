// Value texts of the certificate page: escaping, dates, durations and table rows.

#include <cmath>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "apagamento/certificado.hpp"
#include "apagamento/idioma.hpp"
#include "textos.hpp"

namespace apagamento {
namespace certificado_textos {

bool has_content(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        // U8_NEXT sets c negative for an ill-formed sequence, and that counts as content. So only
        // empty text, or well-formed text that is all White_Space, gives false.
        U8_NEXT(s, i, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return true;
    }
    return false;
}

std::string join_units(std::string_view text) {
    static constexpr std::string_view kPdi = "\u2069";
    std::string out;
    // Each replacement turns a one-byte space into the two-byte U+00A0, hence the small headroom.
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool after_number = i > 0 && ((text[i - 1] >= '0' && text[i - 1] <= '9') ||
                                            (i >= kPdi.size() && text.substr(i - kPdi.size(), kPdi.size()) == kPdi));
        if (text[i] == ' ' && after_number) out += "\u00a0";
        else out += text[i];
    }
    return out;
}

std::string size_text(std::uint64_t bytes) {
    std::string text = join_units(format_size(bytes));
    // Amounts under 1000 bytes are returned without isolation.
    return bytes >= 1000 ? isolate_bidi(std::move(text)) : text;
}

std::string count_text(std::uint64_t n) { return format_count(current_language(), n); }

std::string decimal(std::uint64_t n) { return std::to_string(n); }

}  // namespace certificado_textos

using namespace certificado_textos;

namespace {

std::string two_digits(std::int64_t v) {
    std::string s = std::to_string(v);
    // Pads only one-character results: 7 gives "07", 12 stays "12".
    return s.size() < 2 ? "0" + s : s;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;  // 1-12
    unsigned day;    // 1-31
};

// Day `days` counted from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm,
// valid for negative days too).
CivilDate civil_from_days(std::int64_t days) {
    // Moves the origin from 1970-01-01 to 0000-03-01, so each leap day falls at the end of a
    // counted year.
    const std::int64_t z = days + 719468;
    // Floors the division for negative z, so days before the origin fall into the earlier 400-year
    // era.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<std::uint64_t>(z - era * 146097);
    const std::uint64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::uint64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, 0 to 11. March to December map to 3 to 12, and the last two map
    // to 1 and 2, which belong to the following year, hence the +1 below.
    const auto month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    // Days 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, so day 1, month 1 and
    // year 369 + 1600 + 1 = 1970.
    return {year, month, day};
}

}  // namespace

// Works byte by byte. Every byte of a multi-byte UTF-8 character is 0x80 or above, so those bytes
// pass through unchanged.
std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string format_local_datetime(std::uint64_t unix_seconds, std::int32_t offset_minutes) {
    // 128-bit so that no u64 time and no i32 offset can overflow the sum.
    const __int128 local = static_cast<__int128>(unix_seconds) + static_cast<__int128>(offset_minutes) * 60;
    __int128 days = local / 86400;
    __int128 second = local % 86400;
    // `/` and `%` truncate toward zero, so a negative local time leaves a negative remainder;
    // stepping back one day floors it. With unix time 0 and an offset of -180 minutes, local is
    // -10800: day 0 and second -10800 become day -1 and 75600, shown as 31/12/1969 21:00 in the
    // day/month/year form.
    if (second < 0) {
        --days;
        second += 86400;
    }
    const CivilDate d = civil_from_days(static_cast<std::int64_t>(days));
    const std::string dd = two_digits(d.day), mm = two_digits(d.month), yyyy = std::to_string(d.year);
    const LanguageCode code = current_language();
    std::string date;
    // German, English and Japanese each get their own order; every other language gets
    // day/month/year.
    if (code == "de") date = dd + "." + mm + "." + yyyy;
    else if (code == "en") date = mm + "/" + dd + "/" + yyyy;
    else if (code == "ja") date = yyyy + "/" + mm + "/" + dd;
    else date = dd + "/" + mm + "/" + yyyy;
    const auto s = static_cast<std::int64_t>(second);
    // Seconds are dropped, and the date and time are isolated together as one unit.
    return isolate_bidi(date + " " + two_digits(s / 3600) + ":" + two_digits(s % 3600 / 60));
}

std::string format_duration(double seconds) {
    // Negative and not-a-number count as 0; anything beyond the u64 range saturates instead of
    // being converted unchecked.
    const double x = seconds > 0 ? std::round(seconds) : 0.0;
    constexpr double kTwoTo64 = 18446744073709551616.0;
    const std::uint64_t s = x >= kTwoTo64 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(x);
    const LanguageCode code = current_language();
    std::string text;
    // 3725 s gives 1 h and "02" min; 125 s gives 2 min, with the 5 s dropped; 45 s stays in
    // seconds.
    if (s >= 3600)
        text = localize(code, "dur-h", {{"h", static_cast<double>(s / 3600)}, {"min", two_digits(static_cast<std::int64_t>(s % 3600 / 60))}});
    else if (s < 60)
        text = localize(code, "dur-s", {{"s", static_cast<double>(s)}});
    else
        text = localize(code, "dur-min", {{"min", static_cast<double>(s / 60)}});
    return isolate_words(join_units(text));
}

std::optional<std::string> header_row(std::string_view label_id, const std::optional<std::string>& value) {
    // An absent or whitespace-only value gives nullopt, so that row is left out of the page.
    if (!value || !has_content(*value)) return std::nullopt;
    return "<tr><th>" + html_escape(localize_plain(label_id)) + "</th><td><bdi>" +
           html_escape(json::lossy_utf8(*value)) + "</bdi></td></tr>";
}

// Both the label and the value are escaped here, so callers must pass plain text; already escaped
// text would be escaped twice.
void detail_row(std::string& page, std::string_view label_id, std::string_view value) {
    page += "<tr><th>";
    page += html_escape(localize_plain(label_id));
    page += "</th><td>";
    page += html_escape(json::lossy_utf8(value));
    page += "</td></tr>";
}

std::string end_time_text(std::uint64_t fim, double segundos, const CertificateHeader& header) {
    return localize(current_language(), "cert-fim-valor",
                    {{"data", format_local_datetime(fim, header.fuso_minutos)}, {"duracao", format_duration(segundos)}});
}

std::string ltr_bdi(std::string_view path) {
    // The path is escaped and forced left to right inside bdi, so it keeps its order on
    // right-to-left pages.
    return "<bdi dir=\"ltr\">" + html_escape(json::lossy_utf8(path)) + "</bdi>";
}

}  // namespace apagamento
