// The options record and the mouse's direction.
#include "base/text.h"
#include "game/flow/restart.h"
#include "host/graphics/hardware.h"
#include "menu/pages.h"

namespace menu {
namespace {

Item Amount(const char* label, uint8_t& field) {
    constexpr int kStep = 32;
    return {.Label = label, .Value = Format("%d %%", field * 100 / UINT8_MAX), .Step = [&field](int direction) {
                // Adding 1 before the division makes the top value 255 count as a full step 8.
                // From 255 a step down gives (8 - 1) * 32 = 224, and a step up from 224 gives 256,
                // which is clamped to 255. From 0 a step down stays at 0, so unlike a Choice this
                // does not go round.
                field = static_cast<uint8_t>(std::clamp(((field + 1) / kStep + direction) * kStep, 0, UINT8_MAX));
            }};
}

Item Switch(const char* label, bool& field) { return Choice(label, field, {{false, "Off"}, {true, "On"}}); }

Alternatives<uint16_t> ScreenWidths(RendererKind renderer) {
    constexpr int kWidestGlideMode = 640;
    Alternatives<uint16_t> widths;
    for (const host::DisplayMode& mode : host::DisplayModes()) {
        // Only the 16-bit modes are taken, so a size that is also listed at 32 bits does not
        // appear a second time. Glide gets no mode wider than 640.
        if (mode.Bpp != 16 || (renderer == RendererKind::Glide && mode.Width > kWidestGlideMode)) continue;
        widths.emplace_back(mode.Width, Format("%d x %d", mode.Width, mode.Height));
    }
    return widths;
}

// Gives the mode the height of its width, or becomes the default when the renderer has no such mode.
void FitScreenMode(OptionsRecord& options) {
    const Alternatives<uint16_t> widths = ScreenWidths(options.Renderer);
    if (std::ranges::none_of(widths, [&](const auto& width) { return width.first == options.ScreenResX; })) {
        options.ScreenResX = VideoOptions().ScreenResX;
    }
    for (const host::DisplayMode& mode : host::DisplayModes()) {
        if (mode.Width == options.ScreenResX) options.ScreenResY = static_cast<uint16_t>(mode.Height);
    }
    // This changes the mode in use but not menu.ChosenBpp, so a choice of 32 bits comes back with
    // a renderer that can show it.
    if (options.Renderer == RendererKind::Glide) options.BPP = 16;
}

// After each step the mode is fitted to the renderer, and `after` runs.
Item FittingScreenMode(Item item, OptionsRecord& options, std::function<void()> after) {
    // The order matters. `after` has to see the options before they are fitted: noteChoice then
    // records what the player picked, and restoreChoice brings back the chosen mode for the
    // fitting to judge afresh. Say the player chose a width of 1024: a step to Glide falls back to
    // the default width, and the next step to Direct3D returns to 1024. The old step is copied
    // into the new function because the assignment replaces it.
    item.Step = [step = item.Step, &options, after = std::move(after)](int direction) {
        step(direction);
        after();
        FitScreenMode(options);
    };
    return item;
}

void AddVideoOptions(std::vector<Item>& items, Menu& menu) {
    OptionsRecord& options = menu.State.Options;
    Alternatives<RendererKind> renderers = {{RendererKind::Direct3DHardware, "Direct3D hardware"},
                                            {RendererKind::Direct3DSoftware, "Direct3D software"}};
    if (host::Hardware().GlideBoards > 0) renderers.emplace_back(RendererKind::Glide, "Glide");
    Alternatives<uint8_t> cards;
    // The size before each insertion numbers the cards 0, 1, 2, so VideoCard holds a position in
    // the host's list of drivers.
    for (const host::DisplayDriver& driver : host::Hardware().Drivers) cards.emplace_back(cards.size(), driver.Name);
    const auto restoreChoice = [&menu, &options] {
        options.ScreenResX = menu.ChosenWidth;
        options.BPP = menu.ChosenBpp;
    };
    const auto noteChoice = [&menu, &options] {
        menu.ChosenWidth = options.ScreenResX;
        menu.ChosenBpp = options.BPP;
    };

    items.push_back(Choice<int32_t>("Language", options.LangInx,
                                    {{1, "English"}, {2, "Spanish"}, {3, "Italian"}, {4, "French"}, {5, "German"}}));
    items.push_back(Amount("Detail", options.DetailLevel));
    // A change of renderer is not a choice of mode, so this row restores the chosen mode, while
    // the rows for the mode itself note a new one.
    items.push_back(FittingScreenMode(Choice("Renderer", options.Renderer, renderers), options, restoreChoice));
    items.push_back(
        FittingScreenMode(Choice("Screen", options.ScreenResX, ScreenWidths(options.Renderer)), options, noteChoice));
    if (options.Renderer == RendererKind::Direct3DHardware) {
        items.push_back(FittingScreenMode(Choice<uint16_t>("Colours", options.BPP, {{16, "16 bits"}, {32, "32 bits"}}),
                                          options, noteChoice));
    }
    // A single card leaves nothing to choose, and Glide does not use this setting's row at all.
    if (options.Renderer != RendererKind::Glide && cards.size() > 1) {
        items.push_back(Choice("Video card", options.VideoCard, cards));
    }
}

} // namespace

Page OptionsPage(Menu& menu) {
    OptionsRecord& options = menu.State.Options;
    // The items write straight into the menu's state as they step. The mouse's direction is the
    // exception: it lies outside the options record, and Menu::Store writes it separately.
    Page page{"Options",
              {Amount("Sound volume", options.WaveVolume), Amount("Music volume", options.CDVolume),
               Choice<uint8_t>("Sound channels", options.SoundChannels, {{4, "4"}, {8, "8"}, {16, "16"}, {32, "32"}}),
               Switch("Subtitles", options.TextDisplay), Switch("Invert mouse", menu.InvertMouse),
               Amount("Effects", options.EffectLevel)}};
    // They take a restart, which a network game cannot make.
    if (!NetModeWord.Any()) AddVideoOptions(page.Items, menu);
    return page;
}

} // namespace menu
