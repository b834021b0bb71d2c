// Plays the real program on a real X server, as a child would start it: finds its
// window by its title, looks at it, clicks "Nouvelle partie", sees the brick at its
// launch place, then closes the window and expects the program to end cleanly.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What should come at once is given this long before the test calls it a hang: under
// valgrind, on a small machine with both cores busy, the window has been seen to take
// more than a minute to show.
constexpr auto patience = 180s;

struct Point {
    int x;
    int y;
};

bool attendre(const std::function<bool()>& condition, std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

std::optional<Window> chercherParTitre(Display* ecran, Window racine, const char* titre) {
    char* nom = nullptr;
    if (XFetchName(ecran, racine, &nom) != 0 && nom != nullptr) {
        const bool trouve = std::strcmp(nom, titre) == 0;
        XFree(nom);
        if (trouve) {
            return racine;
        }
    }
    Window parent = 0;
    Window* enfants = nullptr;
    unsigned int nombre = 0;
    std::optional<Window> resultat;
    if (XQueryTree(ecran, racine, &racine, &parent, &enfants, &nombre) != 0) {
        for (unsigned int i = 0; i < nombre && !resultat; ++i) {
            resultat = chercherParTitre(ecran, enfants[i], titre);
        }
        XFree(enfants);
    }
    return resultat;
}

// A window that is not mapped yet cannot be read; the next try will do.
int ignorerLesErreurs(Display* /*ecran*/, XErrorEvent* /*erreur*/) { return 0; }

/// The colour at a point of the window's client area, as 0xRRGGBB.
unsigned long couleurA(Display* ecran, Window fenetre, Point point) {
    XImage* image = XGetImage(ecran, fenetre, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0x1000000;  // no colour at all: the window is not there yet
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void cliquer(Display* ecran, Window fenetre, Point point) {
    int x = 0;
    int y = 0;
    Window enfant = 0;
    XTranslateCoordinates(ecran, fenetre, DefaultRootWindow(ecran), point.x, point.y, &x, &y, &enfant);
    XTestFakeMotionEvent(ecran, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(ecran, 1, True, CurrentTime);
    XTestFakeButtonEvent(ecran, 1, False, CurrentTime);
    XFlush(ecran);
}

void fermer(Display* ecran, Window fenetre) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = fenetre;
    message.xclient.message_type = XInternAtom(ecran, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(ecran, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(ecran, fenetre, False, NoEventMask, &message);
    XFlush(ecran);
}

bool verifier(bool condition, const std::string& quoi) {
    std::cout << (condition ? "ok   " : "FAIL ") << quoi << std::endl;
    return condition;
}

bool voirLaCouleur(Display* ecran, Window fenetre, Point point, unsigned long attendue, const char* quoi) {
    const bool vue = attendre([&] { return couleurA(ecran, fenetre, point) == attendue; }, patience);
    std::ostringstream detail;
    detail << quoi << " at " << point.x << ',' << point.y << ": #" << std::hex << std::uppercase << std::setw(6)
           << std::setfill('0') << couleurA(ecran, fenetre, point);
    return verifier(vue, detail.str());
}

std::optional<int> attendreLaFin(pid_t programme, std::chrono::milliseconds delai) {
    int statut = 0;
    if (!attendre([&] { return waitpid(programme, &statut, WNOHANG) == programme; }, delai)) {
        return std::nullopt;
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

Point placeSurLEcran(Display* ecran, Window fenetre) {
    Point place{};
    Window enfant = 0;
    XTranslateCoordinates(ecran, fenetre, DefaultRootWindow(ecran), 0, 0, &place.x, &place.y, &enfant);
    return place;
}

// Plays through the window of the program started as `programme`, which should
// open with its client area's corner at `place` on the screen.
bool jouer(Display* ecran, pid_t programme, Point place) {
    std::optional<Window> fenetre;
    if (!verifier(
            attendre(
                [&] { return (fenetre = chercherParTitre(ecran, DefaultRootWindow(ecran), "CHUTECALC")).has_value(); },
                patience),
            "window titled CHUTECALC")) {
        return false;
    }
    bool ok = voirLaCouleur(ecran, *fenetre, {5, 5}, 0x008000, "green background");
    const Point vue = placeSurLEcran(ecran, *fenetre);
    ok &= verifier(vue.x == place.x && vue.y == place.y,
                   "window at " + std::to_string(vue.x) + ',' + std::to_string(vue.y) + " on a screen of " +
                       std::to_string(DisplayWidth(ecran, 0)) + 'x' + std::to_string(DisplayHeight(ecran, 0)));
    ok &= voirLaCouleur(ecran, *fenetre, {300, 200}, 0xFFFFFF, "white play field");
    ok &= voirLaCouleur(ecran, *fenetre, {168, 200}, 0x000000, "play field outline");
    ok &= voirLaCouleur(ecran, *fenetre, {190, 420}, 0x83E3A0, "answer box");
    ok &= voirLaCouleur(ecran, *fenetre, {283, 51}, 0xFFFFFF, "no brick before the first game");
    cliquer(ecran, *fenetre, {232, 28});
    ok &= voirLaCouleur(ecran, *fenetre, {283, 51}, 0xFFC0C0, "brick at its launch place");
    fermer(ecran, *fenetre);
    const std::optional<int> fin = attendreLaFin(programme, patience);
    ok &= verifier(fin.has_value() && *fin == 0, "program ended with status 0 once its window was closed");
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    Point place{};
    if (argc < 3 || std::sscanf(arguments[1], "%d,%d", &place.x, &place.y) != 2) {
        std::cerr << "usage: fenetre_reelle X,Y PROGRAM [ARGUMENT...]\n"
                     "  X,Y: where the window's client area should open on the screen\n";
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> ecran(XOpenDisplay(nullptr), XCloseDisplay);
    if (!ecran) {
        std::cerr << "no X display\n";
        return 2;
    }
    XSetErrorHandler(ignorerLesErreurs);
    const pid_t programme = fork();
    if (programme == 0) {
        execvp(arguments[2], arguments.subspan(2).data());
        _exit(127);
    }
    const bool ok = jouer(ecran.get(), programme, place);
    if (!ok) {
        kill(programme, SIGKILL);
        waitpid(programme, nullptr, 0);
    }
    return ok ? 0 : 1;
}
