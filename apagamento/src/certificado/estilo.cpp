// The page's inline stylesheet: green marks a clean end, amber issues and warnings, slate the
// notes; right-to-left pages move the left borders and paddings to the right.

#include "apagamento/certificado.hpp"

namespace apagamento {

namespace {

// The rules are joined with no separator, so each one must end in its closing brace. The
// right-to-left and per-language rules come first but still win over the later general rules. An
// attribute selector added to an element or class outranks that element or class alone, so a new
// right-to-left override needs the same extra selector. The rtl rules for .aviso and .nota repeat
// the border colours of the general rules, so a colour change has to be made in both places.
constexpr std::string_view kStylesheet =
    "html[lang=ar] body{font-family:'Segoe UI','IBM Plex Sans Arabic',Tahoma,Arial,sans-serif}"
    "html[lang=ja] body{font-family:'Segoe UI','Yu Gothic UI',Meiryo,sans-serif}"
    "[dir=rtl] th,[dir=rtl] td{text-align:right}"
    "[dir=rtl] .lista{padding-left:0;padding-right:20px}"
    "[dir=rtl] .aviso{border-left:0;border-right:4px solid #b45309}"
    "[dir=rtl] .nota{border-left:0;border-right:4px solid #94a3b8}"
    "body{font-family:Segoe UI,Arial,sans-serif;color:#1f2937;max-width:900px;margin:24px auto;"
    "padding:0 20px;font-size:14px;line-height:1.5}"
    "header{border-bottom:2px solid #e5e7eb;margin-bottom:16px;padding-bottom:8px}"
    ".marca{font-weight:700;color:#334155;letter-spacing:.02em}"
    "h1{margin:4px 0;font-size:24px}"
    "h2{font-size:17px;margin:20px 0 8px}"
    ".sub{color:#6b7280;margin:0 0 10px}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{text-align:left;padding:5px 8px;border-bottom:1px solid #eef0f3;vertical-align:top}"
    ".kv th{width:40%;color:#4b5563;font-weight:600}"
    ".quem{margin-bottom:6px}"
    ".res{border:2px solid;border-radius:10px;padding:12px 16px;margin-top:16px}"
    ".res.ok{border-color:#15803d}"
    ".res.pend{border-color:#b45309}"
    ".estado{display:inline-block;color:#fff;font-weight:700;border-radius:999px;padding:2px 12px}"
    ".res.ok .estado{background:#15803d}"
    ".res.pend .estado{background:#b45309}"
    ".frase{font-size:17px;font-weight:600;margin:8px 0 2px}"
    ".lista{margin:0;padding-left:20px;word-break:break-all}"
    ".falhas td{font-size:13px;word-break:break-all}"
    ".aviso{background:#fffbeb;border-left:4px solid #b45309;padding:8px 12px}"
    ".nota{background:#f8fafc;border-left:4px solid #94a3b8;padding:8px 12px;color:#374151}"
    "code{font-size:12.5px}"
    "footer{margin-top:28px;border-top:1px solid #e5e7eb;color:#6b7280;font-size:12px}"
    "@media print{body{margin:0}.res{break-inside:avoid}}";

}  // namespace

// The view points at a constexpr string with static storage, so it stays valid for the whole run.
// The page builder copies it into the style element.
std::string_view certificate_stylesheet() { return kStylesheet; }

}  // namespace apagamento
