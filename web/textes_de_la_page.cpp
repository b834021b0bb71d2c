// A build tool: writes one of the game's texts as the page's HTML carries it, so that
// the page says what the desktop window says. Run by node while the page is built.
//
// usage: textes_de_la_page alerte|explications

#include "rules/textes.h"

#include <iostream>
#include <span>
#include <string>
#include <string_view>

namespace {

std::string enHtml(std::string_view texte) {
    std::string html;
    for (const char caractere : texte) {
        switch (caractere) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += caractere;
        }
    }
    return html;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const std::string_view quoi = arguments.size() == 2 ? arguments[1] : "";
    if (quoi == "alerte") {
        std::cout << enHtml(chutecalc::texteDeLAlerte) << '\n';
    } else if (quoi == "explications") {
        std::cout << enHtml(chutecalc::explications) << '\n';
    } else {
        std::cerr << "usage: textes_de_la_page alerte|explications\n";
        return 2;
    }
    return 0;
}
