#include "platform/dbf/code_page.h"

#include "base/text.h"

namespace dbf {
namespace {

constexpr QStringView upper_half_437 =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
constexpr QStringView upper_half_850 =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

} // namespace

CodePage::CodePage(QStringView upper_half) {
    const std::string in_1252 = encode_1252(upper_half);
    from_1252_.fill('?');
    for (int code = 0; code < 256; ++code) {
        const char same = code < 128 ? static_cast<char>(code) : in_1252[code - 128];
        to_1252_[code] = same;
        if (same != '?') from_1252_[static_cast<unsigned char>(same)] = static_cast<char>(code);
    }
}

const CodePage* CodePage::marked(unsigned char mark) {
    static const CodePage page_437(upper_half_437);
    static const CodePage page_850(upper_half_850);
    if (mark == 0x01) return &page_437;
    return mark == 0x02 ? &page_850 : nullptr;
}

} // namespace dbf
