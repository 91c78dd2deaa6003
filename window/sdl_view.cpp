#include "window/sdl_view.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <vector>

#include <SDL_image.h>

#include "native/asset_folder.h"
#include "session/command_line.h"
#include "window/tried_again.h"

void fatal_error(const std::string& message, const std::string& boxMessage) { throw FatalError(message, boxMessage); }

void report_fatal_error(const FatalError& error)
{
    const std::string message = error.what();
    const std::string& boxMessage = error.boxMessage;
    std::fprintf(stderr, "Varnholt: %s\n", message.c_str());
    // A message box only where there is a display to show it on; before the window opens
    // (no data found, say) the display is opened for it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0) {
        const std::string& shown = boxMessage.empty() ? message : boxMessage;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Varnholt", shown.c_str(), nullptr);
    }
    SDL_Quit();
}

namespace {

const char* const titlePageFiles[] = {"titleScreen01.jpg", "instructionsScreen01.jpg", "creditsScreen01.jpg"};
const char* const musicFile = "music.mp3";

// Every file the game will ever read, so that a missing one stops it before play.
std::vector<std::string> asset_files()
{
    std::vector<std::string> files(std::begin(titlePageFiles), std::end(titlePageFiles));
    for (const char* name : {"8cEbq5qMi v3.png", "backgroundLeft v3.png", "backgroundRight v3.png",
                             "backgroundBottom v3b.png", "square03.png", "icon01.png", "Cascadia.ttf", "Typo.ttf",
                             musicFile}) {
        files.emplace_back(name);
    }
    for (int n = 1; n <= pictureCount; ++n) files.push_back(picture_file(n));
    return files;
}

// Opened and closed, never read: a missing, unreadable or empty file is known at once,
// and a broken one when it is first decoded.
void check_readable(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) asset_failure(path, "a folder, not a file");
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) asset_failure(path, std::strerror(errno));
    std::fclose(file);
    if (std::filesystem::file_size(path, error) == 0 && !error) asset_failure(path, "the file is empty");
}

}  // namespace

SurfacePtr WindowView::decode(const std::string& fileName)
{
    const auto path = assetFolder / fileName;
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) asset_failure(path, IMG_GetError());
    return loaded;
}

// Widened to 32 bits, as the pictures, the caret and the icon are drawn.
SurfacePtr WindowView::widened(SurfacePtr decoded, const std::string& fileName)
{
    SurfacePtr wide(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!wide) asset_failure(assetFolder / fileName, SDL_GetError());
    return wide;
}

SurfacePtr WindowView::load_image(const std::string& fileName) { return widened(decode(fileName), fileName); }

// Scaled smoothly, every pixel a blend of its neighbours, never by dropping or doubling pixels.
SurfacePtr WindowView::scaled_image(SurfacePtr source, int width, int height, const std::string& fileName)
{
    if (source->w == width && source->h == height) return source;
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) {
        asset_failure(assetFolder / fileName, SDL_GetError());
    }
    return scaled;
}

// A background already of its size stays as the file has it, 8-bit colours and all: it
// draws exactly as a widened copy would, in a quarter of the memory.
SurfacePtr WindowView::load_background(const std::string& fileName, int width, int height)
{
    SurfacePtr file = decode(fileName);
    if (file->w == width && file->h == height) return file;
    return scaled_image(widened(std::move(file), fileName), width, height, fileName);
}

FontPtr WindowView::load_font(const std::string& fileName, int size)
{
    const auto path = assetFolder / fileName;
    FontPtr font(TTF_OpenFont(path.string().c_str(), size));
    if (!font) asset_failure(path, TTF_GetError());
    return font;
}

namespace {

// The dark wood around the book, at the edges of every page the game shows.
constexpr Colour deskColour{22, 14, 9};

SDL_Color sdl_colour(Colour colour) { return SDL_Color{colour.r, colour.g, colour.b, 255}; }

}  // namespace

void WindowView::note_changed(const SDL_Rect& rect)
{
    if (rect.w <= 0 || rect.h <= 0) return;
    for (const SDL_Rect& r : changed_) {
        if (rect.x >= r.x && rect.y >= r.y && rect.x + rect.w <= r.x + r.w && rect.y + rect.h <= r.y + r.h) return;
    }
    // Rectangles inside the new one need not be copied twice.
    std::erase_if(changed_, [&](const SDL_Rect& r) {
        return r.x >= rect.x && r.y >= rect.y && r.x + r.w <= rect.x + rect.w && r.y + r.h <= rect.y + rect.h;
    });
    changed_.push_back(rect);
}

std::FILE* WindowView::frame_log()
{
    if (!frameLogChecked_) {
        frameLogChecked_ = true;
        if (const char* file = std::getenv("VARNHOLT_FRAME_LOG"); file && *file) {
            frameLog_.reset(std::fopen(file, "a"));
            if (frameLog_) std::setvbuf(frameLog_.get(), nullptr, _IOLBF, 0);
        }
    }
    return frameLog_.get();
}

std::filesystem::path find_asset_folder()
{
    std::filesystem::path programFolder;
    if (char* base = SDL_GetBasePath()) {
        programFolder = base;
        SDL_free(base);
        if (!programFolder.has_filename()) programFolder = programFolder.parent_path();
    }
    const auto candidates = asset_folder_candidates(programFolder);
    if (auto folder = first_asset_folder(candidates)) return *folder;
    // One line on standard error; in the box, one folder to a line.
    fatal_error(missing_asset_folder_message(candidates), missing_asset_folder_message(candidates, true));
}

void WindowView::initialise_assets()
{
    if (assetFolder.empty()) {
        assetFolder = find_asset_folder();
        for (const std::string& name : asset_files()) check_readable(assetFolder / name);
        earlyTitle_ = std::async(std::launch::async, [path = assetFolder / titlePageFiles[0]] {
            return SurfacePtr(IMG_Load(path.string().c_str()));
        });
    }
    // A new game starts with the music stopped; the title screen starts it from its beginning.
    if (soundAvailable) Mix_HaltMusic();
}

void WindowView::initialise_fonts()
{
    if (fonts[labelFont]) return;
    fonts[paneFont] = load_font("Cascadia.ttf", 25);
    fonts[promptFont] = load_font("Cascadia.ttf", 25);
    fonts[commandLineFont] = load_font("Cascadia.ttf", 25);
    fonts[labelFont] = load_font("Typo.ttf", 36);
    signFont = load_font("Typo.ttf", 17);
}

void WindowView::initialise_sound()
{
    if (!soundTried_) {
        soundTried_ = true;
        Mix_Init(MIX_INIT_MP3);
        soundAvailable =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (!soundAvailable) {
            std::fprintf(stderr, "Varnholt: no sound device (%s); playing without music.\n", SDL_GetError());
            // Nothing left listening for a sound card: a silent game waits without waking up.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (soundAvailable && !musicTrack) {
        const auto path = assetFolder / musicFile;
        musicTrack.reset(Mix_LoadMUS(path.string().c_str()));
        if (!musicTrack) asset_failure(path, Mix_GetError());
    }
}

SDL_Rect fitted_window(const SDL_Rect& usable, const FrameBorders& frame, SDL_Point wanted)
{
    const int roomW = usable.w - frame.left - frame.right, roomH = usable.h - frame.top - frame.bottom;
    SDL_Point size = wanted;
    if (roomW > 0 && roomH > 0 && (size.x > roomW || size.y > roomH)) {
        // The whole book, smaller, with its shape kept.
        if (static_cast<long>(roomW) * wanted.y <= static_cast<long>(roomH) * wanted.x) {
            size = SDL_Point{roomW, static_cast<int>(static_cast<long>(roomW) * wanted.y / wanted.x)};
        } else {
            size = SDL_Point{static_cast<int>(static_cast<long>(roomH) * wanted.x / wanted.y), roomH};
        }
    }
    const int outerW = size.x + frame.left + frame.right, outerH = size.y + frame.top + frame.bottom;
    return SDL_Rect{usable.x + (usable.w - outerW) / 2 + frame.left, usable.y + (usable.h - outerH) / 2 + frame.top,
                    size.x, size.y};
}

namespace {

// Only a real desktop has a usable area and a window frame to allow for.
bool on_a_desktop()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

SDL_Point WindowView::wanted_size() const
{
    if (windowStart.width > 0 && windowStart.height > 0) return SDL_Point{windowStart.width, windowStart.height};
    return SDL_Point{bookWidth, bookHeight};
}

// The desktop's area less its panels, on the display the window is on (the first before
// there is a window); none where there is no desktop to ask.
std::optional<SDL_Rect> WindowView::usable_area() const
{
    if (!on_a_desktop()) return std::nullopt;
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window.get())) : 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return usable;
}

void WindowView::give_window_size(int width, int height)
{
    sizeGiven_ = SDL_Point{width, height};
    // Asked for a size it already has, X11 waits a tenth of a second for a change that never comes.
    int nowW = 0, nowH = 0;
    SDL_GetWindowSize(window.get(), &nowW, &nowH);
    if (nowW != width || nowH != height) SDL_SetWindowSize(window.get(), width, height);
}

// Once the window is shown its frame is known: the window is sized and placed again so
// that frame and all it lies within the usable area, centred there.
void WindowView::place_in_frame()
{
    placedInFrame_ = true;
    const auto usable = usable_area();
    if (!usable) return;
    // The frame's size comes with the events of the window's mapping.
    SDL_PumpEvents();
    FrameBorders frame;
    if (SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
        frame = FrameBorders{};
    }
    const SDL_Rect place = fitted_window(*usable, frame, wanted_size());
    give_window_size(place.w, place.h);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window.get(), &x, &y);
    if (x != place.x || y != place.y) SDL_SetWindowPosition(window.get(), place.x, place.y);
}

void WindowView::open_window()
{
    // A first place without the frame, which the desktop adds only once the window is shown.
    const auto usable = usable_area();
    const SDL_Rect first = usable ? fitted_window(*usable, FrameBorders{}, wanted_size())
                                  : SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                             wanted_size().x, wanted_size().y};
    sizeGiven_ = SDL_Point{first.w, first.h};
    window.reset(tried_within_a_second([&] { return SDL_CreateWindow("Varnholt", first.x, first.y, first.w, first.h,
                                  SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN); }, SDL_Delay));
    if (!window) fatal_error(std::string("cannot open the window: ") + SDL_GetError());
    // Small enough for any screen, large enough that the words can still be made out.
    SDL_SetWindowMinimumSize(window.get(), bookWidth / 4, bookHeight / 4);
    canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, bookWidth, bookHeight, 32, SDL_PIXELFORMAT_RGB888));
    if (!canvas) fatal_error(std::string("cannot draw in the window: ") + SDL_GetError());
    if (windowStart.fullScreen) {
        // Straight into full screen: the window is placed in its frame when it first leaves it.
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowWindow(window.get());
        return;
    }
    SDL_ShowWindow(window.get());
    place_in_frame();
    if (windowStart.maximised) SDL_MaximizeWindow(window.get());
}

void WindowView::initialise_screen()
{
    if (!window) {
        open_window();
    } else {
        set_windowed();
    }
    SDL_SetWindowTitle(window.get(), "Varnholt");
    // Black underneath, shown only with the title page drawn over it.
    fill_screen(BLACK);
}

void WindowView::set_window_icon()
{
    if (!windowIcon) {
        windowIcon = load_image("icon01.png");
        SDL_SetWindowIcon(window.get(), windowIcon.get());
    }
}

void WindowView::show_title_image(TitlePage page)
{
    SurfacePtr* const slots[] = {&titleScreen, &instructionsScreen, &creditsScreen};
    const auto which = static_cast<std::size_t>(page);
    // Only the page on screen is held: the others decode again in a few milliseconds.
    for (std::size_t i = 0; i < 3; ++i)
        if (i != which) slots[i]->reset();
    if (page == TitlePage::title && earlyTitle_.valid()) titleScreen = earlyTitle_.get();
    // Not decoded yet, or broken: decoded here, where a broken file is reported.
    if (!*slots[which]) *slots[which] = decode(titlePageFiles[which]);
    draw_image(slots[which]->get(), 0, 0);
}

void WindowView::release_title_pages()
{
    titleScreen.reset();
    instructionsScreen.reset();
    creditsScreen.reset();
}

void WindowView::load_play_screen()
{
    if (backgroundBottom) return;
    background = load_background("8cEbq5qMi v3.png", bookWidth, bookHeight);
    backgroundLeft = load_background("backgroundLeft v3.png", static_cast<int>(bookWidth * 0.5), bookHeight);
    backgroundRight = load_background("backgroundRight v3.png", static_cast<int>(bookWidth * 0.4805936073059361),
                                      bookHeight);
    caret = load_image("square03.png");
    backgroundBottom = load_background("backgroundBottom v3b.png", bookWidth, static_cast<int>(bookHeight * 0.125));
}

void WindowView::set_windowed()
{
    if (is_full_screen()) {
        SDL_SetWindowFullscreen(window.get(), 0);
        if (!placedInFrame_) {
            place_in_frame();
        } else if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) && lastWindowedSize_.x > 0) {
            // Not every video driver gives the window back its size by itself.
            int width = 0, height = 0;
            SDL_GetWindowSize(window.get(), &width, &height);
            if (width != lastWindowedSize_.x || height != lastWindowedSize_.y) {
                SDL_SetWindowSize(window.get(), lastWindowedSize_.x, lastWindowedSize_.y);
            }
        }
    }
    screen_needs_showing();
}

bool WindowView::is_full_screen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void WindowView::fill_screen(Colour colour)
{
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, colour.r, colour.g, colour.b));
    note_changed(SDL_Rect{0, 0, canvas->w, canvas->h});
}

void WindowView::draw_image(SDL_Surface* surface, int x, int y)
{
    if (!surface) return;
    SDL_Rect where{x, y, 0, 0};
    SDL_BlitSurface(surface, nullptr, canvas.get(), &where);
    note_changed(where);
}

void WindowView::draw_text(FontId font, Colour colour, const std::string& text, int x, int y)
{
    if (text.empty()) return;  // an empty line draws nothing
    SurfacePtr rendered(TTF_RenderUTF8_Blended(fonts[font].get(), text.c_str(), sdl_colour(colour)));
    draw_image(rendered.get(), x, y);
}

void WindowView::draw_prompt() { draw_text(promptFont, BLACK, ">", textArea[1].xLeft, textArea[1].yBottom + 32); }

void WindowView::display_background(const std::string& leftOrRightOrAll)
{
    load_play_screen();
    if (leftOrRightOrAll == "left") {
        draw_image(backgroundLeft.get(), 0, 0);
        draw_prompt();
    } else if (leftOrRightOrAll == "right") {
        draw_image(backgroundRight.get(), bookWidth - backgroundRight->w, 0);
    } else if (leftOrRightOrAll == "all") {
        draw_image(background.get(), 0, 0);
        draw_prompt();
    }
}

void WindowView::display_picture(const Picture& shown)
{
    display_background("right");
    const int number = shown.image;
    if (number >= 1 && number <= pictureCount) {
        // Only the picture on screen is held; the one before it is let go.
        for (int n = 1; n <= pictureCount; ++n)
            if (n != number) image[n].reset();
        if (!image[number]) {
            const std::string name = picture_file(number);
            SurfacePtr file = load_image(name);
            const int width = picture_shown_size(file->w), height = picture_shown_size(file->h);
            image[number] = scaled_image(std::move(file), width, height, name);
        }
        SDL_Surface* picture = image[number].get();
        draw_image(picture, pictureCentreX - picture->w / 2, pictureCentreY - picture->h / 2);
    }
    const std::string& label = shown.label;
    if (!label.empty()) {
        SurfacePtr rendered(TTF_RenderUTF8_Blended(fonts[labelFont].get(), label.c_str(), sdl_colour(BLACK)));
        if (rendered) draw_image(rendered.get(), pictureCentreX - rendered->w / 2, labelCentreY - rendered->h / 2);
    }
    update_display();
}

// The lines at `back` lines from the newest, lowest first; each line's picture is reused
// from the last drawing when its text was already on screen.
void WindowView::draw_pane_lines(const PaneContents& shownPane, int back)
{
    const TextArea& pane = textArea[1];
    std::array<RenderedLine, paneMaxLines + 1> now;
    for (int k = 1; k <= pane.maxLines; ++k) {
        now[k].text = pane_line(shownPane, k + back);
        if (now[k].text.empty()) continue;  // an empty line draws nothing
        // A line that has only scrolled keeps the picture it was rendered as.
        for (RenderedLine& before : paneLines_) {
            if (before.surface && before.text == now[k].text) {
                now[k].surface = std::move(before.surface);
                break;
            }
        }
        if (!now[k].surface) {
            now[k].surface.reset(
                TTF_RenderUTF8_Blended(fonts[paneFont].get(), u32_to_utf8(now[k].text).c_str(), sdl_colour(BLACK)));
        }
    }
    paneLines_ = std::move(now);
    for (int k = pane.maxLines; k >= 1; --k) {
        draw_image(paneLines_[k].surface.get(), pane.xLeft, pane.yBottom - pane.lineGap * k);
    }
}

namespace {

// The ink of the page's ornaments.
constexpr Colour signInk{110, 92, 66};

}  // namespace

// "more below" at the foot of the page, right under the text, the way a book's catchword
// stands: small lettering in the label face and a small ink arrow pointing down.
void WindowView::draw_more_below_sign()
{
    const TextArea& pane = textArea[1];
    const int right = pane.xLeft + pane.maxChars * 15;
    const int y = pane.yBottom + 2;
    // The arrow: a short stem over a small triangle, drawn row by row.
    const Uint32 ink = SDL_MapRGB(canvas->format, signInk.r, signInk.g, signInk.b);
    const int arrowX = right - 5;
    SDL_Rect stem{arrowX - 1, y, 2, 6};
    SDL_FillRect(canvas.get(), &stem, ink);
    for (int row = 0; row < 6; ++row) {
        SDL_Rect span{arrowX - 5 + row, y + 6 + row, 10 - 2 * row, 1};
        SDL_FillRect(canvas.get(), &span, ink);
    }
    note_changed(SDL_Rect{arrowX - 5, y, 10, 12});
    if (!signFont) return;
    SurfacePtr words(TTF_RenderUTF8_Blended(signFont.get(), "more below", sdl_colour(signInk)));
    if (words) draw_image(words.get(), arrowX - 10 - words->w, y - 3);
}

void WindowView::draw_full_line_mark(int caretX)
{
    // A typewriter's margin stop: a bar just past the caret, the height of the typed line.
    const Uint32 ink = SDL_MapRGB(canvas->format, signInk.r, signInk.g, signInk.b);
    const int caretWidth = caret ? caret->w : 12;
    // Inside the command strip, which every key draws again, so nothing of it outlives the line.
    SDL_Rect bar{caretX + caretWidth + 4, caretTop, 3, caret ? caret->h : 24};
    SDL_FillRect(canvas.get(), &bar, ink);
    note_changed(bar);
    if (!signFont) return;
    SurfacePtr words(TTF_RenderUTF8_Blended(signFont.get(), full_line_note().c_str(), sdl_colour(signInk)));
    // Under the line, ending at the stop: the page's gutter lies just to the right.
    if (words) draw_image(words.get(), bar.x + bar.w - words->w, bar.y + bar.h + 8);
}

void WindowView::draw_continue_keys()
{
    if (!fonts[labelFont]) return;
    // The picture's own line of keys lies on a dark band at its foot: that band is laid again,
    // solid in the middle and fading at its edges, and the new line set on it.
    const SDL_Rect band{360, 786, 880, 104};
    constexpr int fade = 28;
    SurfacePtr shade(SDL_CreateRGBSurfaceWithFormat(0, band.w, band.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shade) return;
    for (int y = 0; y < band.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shade->pixels) + y * shade->pitch);
        for (int x = 0; x < band.w; ++x) {
            const int edge = std::min({x, y, band.w - 1 - x, band.h - 1 - y});
            const double t = std::min(edge, fade) / double(fade);
            const auto alpha = static_cast<Uint32>(255 * t * t * (3 - 2 * t));
            row[x] = (alpha << 24) | (6u << 16) | (6u << 8) | 8u;
        }
    }
    SDL_SetSurfaceBlendMode(shade.get(), SDL_BLENDMODE_BLEND);
    draw_image(shade.get(), band.x, band.y);
    const std::string keys = std::string(continueKeyName) + "  Continue   \u00b7   " + instructionsKey +
                             "  Instructions   \u00b7   " + creditsKey + "  Credits";
    SurfacePtr words(TTF_RenderUTF8_Blended(fonts[labelFont].get(), keys.c_str(), SDL_Color{236, 226, 200, 255}));
    if (words) draw_image(words.get(), (bookWidth - words->w) / 2, band.y + (band.h - words->h) / 2);
}

SDL_Rect WindowView::pane_area() const
{
    // Down to the command line's own row: the prompt and the typed line start at 783 and 784.
    return SDL_Rect{0, 0, backgroundLeft ? backgroundLeft->w : bookWidth / 2, textArea[1].yBottom + 31};
}

void WindowView::draw_pane(const PaneContents& shownPane)
{
    paneBack_ = 0;
    display_background("left");
    draw_pane_lines(shownPane, 0);
}

void WindowView::scroll_pane_back(const PaneContents& shownPane, int lines)
{
    const int back = std::clamp(paneBack_ + lines, 0, static_cast<int>(pane_lines_above(shownPane)));
    if (back == paneBack_) return;
    // A key that also types has named the frame already.
    frame_cause("scroll");
    paneBack_ = back;
    // The page under the pane, then its lines: the same pixels a message draws there.
    SDL_Rect area = pane_area();
    SDL_Rect to = area;
    SDL_BlitSurface(backgroundLeft.get(), &area, canvas.get(), &to);
    note_changed(area);
    draw_pane_lines(shownPane, paneBack_);
    if (paneBack_ > 0) draw_more_below_sign();
    update_display();
}

void WindowView::screen_needs_showing()
{
    showEverything_ = true;
    presentWanted_ = true;
}

void WindowView::frame_cause(const char* cause)
{
    // The first cause of a frame counts; a new game's title page starts afresh.
    if ((nextFrameCause_ && std::strcmp(cause, "title") != 0) || !frame_log()) return;
    nextFrameCause_ = cause;
    causeTime_ = std::chrono::steady_clock::now();
}

void WindowView::present_frame()
{
    if (!window || !presentWanted_) return;
    SDL_Surface* shown = SDL_GetWindowSurface(window.get());
    if (!shown) fatal_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // A new window surface (after a resize or a switch of screen mode) starts out empty.
    if (shown != lastShown_) showEverything_ = true;
    if (!is_full_screen()) SDL_GetWindowSize(window.get(), &lastWindowedSize_.x, &lastWindowedSize_.y);
    lastShown_ = shown;
    long pixels = 0;
    if (shown->w == bookWidth && shown->h == bookHeight) {
        if (showEverything_) changed_.assign(1, SDL_Rect{0, 0, bookWidth, bookHeight});
        for (SDL_Rect r : changed_) {
            SDL_Rect to = r;
            SDL_BlitSurface(canvas.get(), &r, shown, &to);
            pixels += static_cast<long>(r.w) * r.h;
        }
        if (!changed_.empty()) SDL_UpdateWindowSurfaceRects(window.get(), changed_.data(), static_cast<int>(changed_.size()));
    } else {
        // Full screen, or a window of another size: the whole screen fitted in, its shape
        // kept, with bars where the shapes differ: black in full screen, and in a window the
        // dark wood at the page's edges, so that the desk runs on around the book.
        const Colour bars = is_full_screen() ? BLACK : deskColour;
        const double scale = std::min(shown->w / double(bookWidth), shown->h / double(bookHeight));
        SDL_Rect fitted{0, 0, static_cast<int>(bookWidth * scale), static_cast<int>(bookHeight * scale)};
        fitted.x = (shown->w - fitted.w) / 2;
        fitted.y = (shown->h - fitted.h) / 2;
        if (showEverything_) SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, bars.r, bars.g, bars.b));
        // Whole multiples stay crisp with plain pixel copies; any other size is blended.
        const bool wholeMultiple = fitted.w % bookWidth == 0 && fitted.h % bookHeight == 0;
        if (wholeMultiple || shown->format->format != canvas->format->format ||
            SDL_SoftStretchLinear(canvas.get(), nullptr, shown, &fitted) != 0) {
            SDL_BlitScaled(canvas.get(), nullptr, shown, &fitted);
        }
        if (showEverything_) {
            SDL_UpdateWindowSurface(window.get());
        } else {
            SDL_UpdateWindowSurfaceRects(window.get(), &fitted, 1);
        }
        pixels = static_cast<long>(fitted.w) * fitted.h;
    }
    changed_.clear();
    showEverything_ = false;
    presentWanted_ = false;
    if (std::FILE* log = frame_log()) {
        const auto now = std::chrono::steady_clock::now();
        const double ms = nextFrameCause_ ? std::chrono::duration<double, std::milli>(now - causeTime_).count() : 0.0;
        std::fprintf(log, "%s %.3f %ld %lld\n", nextFrameCause_ ? nextFrameCause_ : "other", ms, pixels,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                now.time_since_epoch()).count()));
        nextFrameCause_ = nullptr;
    }
}

void asset_failure(const std::filesystem::path& path, const std::string& reason)
{
    fatal_error("cannot load \"" + path.string() + "\": " + reason);
}

WindowView::~WindowView()
{
    // A title page still decoding is waited for; one that failed has said so already.
    if (earlyTitle_.valid()) {
        try {
            earlyTitle_.get();
        } catch (const FatalError&) {
        }
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_HaltMusic();
    // The members go in the reverse of their order: the music, the fonts, the pictures, the
    // canvas and last the window.
}
