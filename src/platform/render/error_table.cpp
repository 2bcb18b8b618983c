/*
 * Turns a 32-bit result code into a name, a description and the family it belongs to, by searching
 * constant tables. Each table holds the rows of one family; a row may leave its value out and is
 * then numbered on from the row above, so the order of the rows is data and not layout. The lookup
 * walks the tables one after the other until a value fits. A check at compile time walks them with
 * the same counting and stops the build when the stated values do not fit the count.
 */
#include "platform/render/error_table.h"

#include "host/graphics/results.h"

#include <span>

namespace {

// As in an enum, a row without a value has the one after the row before.
struct Row {
    // FindKnownError hands out these pointers themselves, so they must lead to text that lasts as
    // long as the program, as string literals do.
    const char* Name;
    const char* Description;
    // Zero stands for a value left out, so a code that is itself 0 cannot be listed: its row would
    // get the number after the row above, or 1 at the head of a table. Success, DD_OK, is
    // therefore in no table.
    uint32_t Value = 0;
};

// DDERR_CANNOTDETACHSURFACE states no value, so it is DDERR_CANNOTATTACHSURFACE + 1, and the count
// runs on to DDERR_INVALIDCLIPLIST at + 7. DDERR_INVALIDMODE states its own and starts the count
// afresh. A row put in or taken out within such a run shifts the rows after it, up to the next
// stated value, and their codes then find a neighbour's name. To put a row in without a shift,
// state its value and that of the row after it.
constexpr Row kDirectDrawRows[] = {
    {"DDERR_UNSUPPORTED", "The driver has no such operation.", host::DDERR_UNSUPPORTED},
    {"DDERR_GENERIC", "The call failed for no stated reason.", host::DDERR_GENERIC},
    {"DDERR_NOTINITIALIZED", "The object was used before it was set up.", host::DDERR_NOTINITIALIZED},
    {"DDERR_OUTOFMEMORY", "Memory ran out during the call.", host::DDERR_OUTOFMEMORY},
    {"DDERR_INVALIDPARAMS", "An argument has a value that the call does not take.", host::DDERR_INVALIDPARAMS},
    {"DDERR_ALREADYINITIALIZED", "The object was set up twice.", host::DDERR_ALREADYINITIALIZED},
    {"DDERR_CANNOTATTACHSURFACE", "These two surfaces do not fit together.", host::DDERR_CANNOTATTACHSURFACE},
    {"DDERR_CANNOTDETACHSURFACE", "These two surfaces cannot be parted."},
    {"DDERR_CURRENTLYNOTAVAIL", "The feature is out of reach for the moment."},
    {"DDERR_EXCEPTION", "The driver faulted during the call."},
    {"DDERR_HEIGHTALIGN", "The rectangle's height does not suit the hardware's alignment."},
    {"DDERR_INCOMPATIBLEPRIMARY", "A primary surface of another kind exists."},
    {"DDERR_INVALIDCAPS", "The capability bits contradict each other."},
    {"DDERR_INVALIDCLIPLIST", "The list of clipping rectangles is malformed."},
    {"DDERR_INVALIDMODE", "The display has no such mode.", host::DDERR_INVALIDMODE},
    {"DDERR_INVALIDOBJECT", "The pointer does not lead to a living object."},
    {"DDERR_INVALIDPIXELFORMAT", "The pixel format does not suit the call.", host::DDERR_INVALIDPIXELFORMAT},
    {"DDERR_INVALIDRECT", "The rectangle is empty or leaves its surface.", host::DDERR_INVALIDRECT},
    {"DDERR_LOCKEDSURFACES", "A surface that the call needs is locked."},
    {"DDERR_NO3D", "The driver cannot draw in 3D."},
    {"DDERR_NOALPHAHW", "The hardware cannot blend by alpha."},
    {"DDERR_NOCLIPLIST", "No list of clipping rectangles was set."},
    {"DDERR_NOCOLORCONVHW", "The hardware cannot convert colours."},
    {"DDERR_NOCOOPERATIVELEVELSET", "A cooperative level must be chosen first."},
    {"DDERR_NOCOLORKEY", "The surface has no key colour."},
    {"DDERR_NOCOLORKEYHW", "The hardware cannot key on the destination's colour."},
    {"DDERR_NODIRECTDRAWSUPPORT", "The display driver does not work with DirectDraw."},
    {"DDERR_NOEXCLUSIVEMODE", "Only the exclusive owner of the display may do this.", host::DDERR_NOEXCLUSIVEMODE},
    {"DDERR_NOFLIPHW", "The hardware cannot flip."},
    {"DDERR_NOGDI", "The desktop's drawing library is absent."},
    {"DDERR_NOMIRRORHW", "The hardware cannot mirror."},
    {"DDERR_NOTFOUND", "What was asked for does not exist."},
    {"DDERR_NOOVERLAYHW", "The hardware has no overlays."},
    {"DDERR_NORASTEROPHW", "The hardware lacks this raster operation."},
    {"DDERR_NOROTATIONHW", "The hardware cannot rotate."},
    {"DDERR_NOSTRETCHHW", "The hardware cannot stretch."},
    {"DDERR_NOT4BITCOLOR", "The call needs a surface of 16 colours."},
    {"DDERR_NOT4BITCOLORINDEX", "The call needs a surface of 16 palette indices."},
    {"DDERR_NOT8BITCOLOR", "The call needs a surface of 256 colours."},
    {"DDERR_NOTEXTUREHW", "The hardware cannot map textures."},
    {"DDERR_NOVSYNCHW", "The hardware cannot wait for the vertical blank."},
    {"DDERR_NOZBUFFERHW", "The hardware has no depth buffer."},
    {"DDERR_NOZOVERLAYHW", "The hardware cannot layer overlays by depth."},
    {"DDERR_OUTOFCAPS", "The hardware that the call needs is taken."},
    {"DDERR_OUTOFVIDEOMEMORY", "DirectDraw does not have enough display memory to perform the operation.",
     host::DDERR_OUTOFVIDEOMEMORY},
    {"DDERR_OVERLAYCANTCLIP", "The hardware cannot clip overlays."},
    {"DDERR_OVERLAYCOLORKEYONLYONEACTIVE", "Overlays can have one key colour at a time."},
    {"DDERR_PALETTEBUSY", "Another thread holds the palette."},
    {"DDERR_COLORKEYNOTSET", "The call needs a source key colour, and none is set."},
    {"DDERR_SURFACEALREADYATTACHED", "These two surfaces are joined already."},
    {"DDERR_SURFACEALREADYDEPENDENT", "The one surface depends on the other already."},
    {"DDERR_SURFACEBUSY", "Another thread holds the surface."},
    {"DDERR_CANTLOCKSURFACE", "The driver does not let this surface be locked."},
    {"DDERR_SURFACEISOBSCURED", "Something covers the surface."},
    {"DDERR_SURFACELOST",
     "Access to the surface is refused because the surface memory is gone. The DirectDrawSurface object representing "
     "this surface should have the IDirectDrawSurface2::Restore method called on it.",
     host::DDERR_SURFACELOST},
    {"DDERR_SURFACENOTATTACHED", "The surface is not joined to this one."},
    {"DDERR_TOOBIGHEIGHT", "The surface would be too tall."},
    {"DDERR_TOOBIGSIZE", "The surface would be too large.", host::DDERR_TOOBIGSIZE},
    {"DDERR_TOOBIGWIDTH", "The surface would be too wide."},
    {"DDERR_UNSUPPORTEDFORMAT", "The driver does not know this pixel format."},
    {"DDERR_UNSUPPORTEDMASK", "The driver does not know these channel masks."},
    {"DDERR_VERTICALBLANKINPROGRESS", "The display is between two pictures."},
    {"DDERR_WASSTILLDRAWING",
     "The previous blit operation that is transferring information to or from this surface is incomplete.",
     host::DDERR_WASSTILLDRAWING},
    {"DDERR_XALIGN", "The rectangle's left edge does not suit the hardware's alignment."},
    {"DDERR_INVALIDDIRECTDRAWGUID", "No driver goes by this identifier.", host::DDERR_INVALIDDIRECTDRAWGUID},
    {"DDERR_DIRECTDRAWALREADYCREATED", "The process has opened this driver already."},
    {"DDERR_NODIRECTDRAWHW", "The driver has no hardware behind it."},
    {"DDERR_PRIMARYSURFACEALREADYEXISTS", "The process has a primary surface already."},
    {"DDERR_NOEMULATION", "No software stands in for the missing hardware."},
    {"DDERR_REGIONTOOSMALL", "The buffer cannot hold all clipping rectangles."},
    {"DDERR_CLIPPERISUSINGHWND", "The clipper follows a window and takes no list."},
    {"DDERR_NOCLIPPERATTACHED", "The surface has no clipper."},
    {"DDERR_NOHWND", "The cooperative level was set without a window."},
    {"DDERR_HWNDSUBCLASSED", "Someone else has taken over the window's procedure."},
    {"DDERR_HWNDALREADYSET", "The window cannot change while surfaces or palettes exist."},
    {"DDERR_NOPALETTEATTACHED", "The surface has no palette."},
    {"DDERR_NOPALETTEHW", "The hardware has no palettes."},
    {"DDERR_BLTFASTCANTCLIP", "A fast blit cannot go through a clipper."},
    {"DDERR_NOBLTHW", "The hardware cannot blit."},
    {"DDERR_NODDROPSHW", "The hardware lacks DirectDraw's own raster operations."},
    {"DDERR_OVERLAYNOTVISIBLE", "The overlay is hidden."},
    {"DDERR_NOOVERLAYDEST", "The overlay has not been placed yet."},
    {"DDERR_INVALIDPOSITION", "The overlay does not fit there."},
    {"DDERR_NOTAOVERLAYSURFACE", "The surface is no overlay."},
    {"DDERR_EXCLUSIVEMODEALREADYSET", "The display has another exclusive owner.", host::DDERR_EXCLUSIVEMODEALREADYSET},
    {"DDERR_NOTFLIPPABLE", "The surface has no back buffer to flip to.", host::DDERR_NOTFLIPPABLE},
    {"DDERR_CANTDUPLICATE", "A surface of this kind cannot be copied."},
    {"DDERR_NOTLOCKED", "The surface was unlocked without being locked.", host::DDERR_NOTLOCKED},
    {"DDERR_CANTCREATEDC", "Device contexts have run out."},
    {"DDERR_NODC", "The surface has handed out no device context."},
    {"DDERR_WRONGMODE", "The surface was made in another display mode."},
    {"DDERR_IMPLICITLYCREATED", "The surface is restored only with the one that it came with."},
    {"DDERR_NOTPALETTIZED", "The surface's pixels are no palette indices.", host::DDERR_NOTPALETTIZED},
    {"DDERR_UNSUPPORTEDMODE", "The display is in a mode that the driver cannot work in."},
    {"DDERR_NOMIPMAPHW", "The hardware has no mip levels."},
    {"DDERR_INVALIDSURFACETYPE", "The call does not apply to a surface of this kind."},
    {"DDERR_DCALREADYCREATED", "The surface's one device context is handed out."},
    {"DDERR_CANTPAGELOCK", "The surface's memory cannot be pinned."},
    {"DDERR_CANTPAGEUNLOCK", "The surface's memory cannot be unpinned."},
    {"DDERR_NOTPAGELOCKED", "The surface's memory is not pinned."},
};

// The longest run follows D3DERR_INVALID_DEVICE: 40 rows, from D3DERR_INITFAILED at + 1 to
// D3DERR_LIGHTNOTINTHISVIEWPORT at + 40. D3DERR_SCENE_IN_SCENE must therefore be at least
// D3DERR_INVALID_DEVICE + 41, or the build stops. If it is larger, the numbers between fit no row
// of this table. The two D3DERR_ZBUFF rows have their own name as description, so GetComErrorText
// shows it twice.
constexpr Row kDirect3DRows[] = {
    {"D3DERR_BADMAJORVERSION", "The major version does not match.", host::D3DERR_BADMAJORVERSION},
    {"D3DERR_BADMINORVERSION", "The minor version does not match."},
    {"D3DERR_INVALID_DEVICE", "No such device can draw on this surface.", host::D3DERR_INVALID_DEVICE},
    {"D3DERR_INITFAILED", "The device could not be set up."},
    {"D3DERR_DEVICEAGGREGATED", "The device is tied to its surface."},
    {"D3DERR_EXECUTE_CREATE_FAILED", "An execute buffer could not be made."},
    {"D3DERR_EXECUTE_DESTROY_FAILED", "An execute buffer could not be freed."},
    {"D3DERR_EXECUTE_LOCK_FAILED", "An execute buffer could not be locked."},
    {"D3DERR_EXECUTE_UNLOCK_FAILED", "An execute buffer could not be unlocked."},
    {"D3DERR_EXECUTE_LOCKED", "The execute buffer is still locked."},
    {"D3DERR_EXECUTE_NOT_LOCKED", "The execute buffer is not locked."},
    {"D3DERR_EXECUTE_FAILED", "An execute buffer could not be run."},
    {"D3DERR_EXECUTE_CLIPPED_FAILED", "An execute buffer could not be run with clipping."},
    {"D3DERR_TEXTURE_NO_SUPPORT", "The device has no textures."},
    {"D3DERR_TEXTURE_CREATE_FAILED", "A texture could not be made."},
    {"D3DERR_TEXTURE_DESTROY_FAILED", "A texture could not be freed."},
    {"D3DERR_TEXTURE_LOCK_FAILED", "A texture could not be locked."},
    {"D3DERR_TEXTURE_UNLOCK_FAILED", "A texture could not be unlocked."},
    {"D3DERR_TEXTURE_LOAD_FAILED", "A texture could not be loaded."},
    {"D3DERR_TEXTURE_SWAP_FAILED", "Two textures could not be exchanged."},
    {"D3DERR_TEXTURE_LOCKED", "The texture is still locked."},
    {"D3DERR_TEXTURE_NOT_LOCKED", "The texture is not locked."},
    {"D3DERR_TEXTURE_GETSURF_FAILED", "The texture's surface could not be found."},
    {"D3DERR_MATRIX_CREATE_FAILED", "A matrix could not be made."},
    {"D3DERR_MATRIX_DESTROY_FAILED", "A matrix could not be freed."},
    {"D3DERR_MATRIX_SETDATA_FAILED", "A matrix could not be written."},
    {"D3DERR_MATRIX_GETDATA_FAILED", "A matrix could not be read."},
    {"D3DERR_SETVIEWPORTDATA_FAILED", "The viewport could not be changed."},
    {"D3DERR_INVALIDPRIMITIVETYPE", "The device draws no such primitive."},
    {"D3DERR_INVALIDVERTEXTYPE", "The device takes no such vertex."},
    {"D3DERR_TEXTURE_BADSIZE", "The device takes no texture of this size."},
    {"D3DERR_INVALIDRAMPTEXTURE", "The texture is not the one of the current material."},
    {"D3DERR_MATERIAL_CREATE_FAILED", "A material could not be made."},
    {"D3DERR_MATERIAL_DESTROY_FAILED", "A material could not be freed."},
    {"D3DERR_MATERIAL_SETDATA_FAILED", "A material could not be written."},
    {"D3DERR_MATERIAL_GETDATA_FAILED", "A material could not be read."},
    {"D3DERR_INVALIDPALETTE", "The palette does not suit the device."},
    {"D3DERR_ZBUFF_NEEDS_SYSTEMMEMORY", "D3DERR_ZBUFF_NEEDS_SYSTEMMEMORY"},
    {"D3DERR_ZBUFF_NEEDS_VIDEOMEMORY", "D3DERR_ZBUFF_NEEDS_VIDEOMEMORY"},
    {"D3DERR_SURFACENOTINVIDMEM", "The target must lie in display memory."},
    {"D3DERR_LIGHT_SET_FAILED", "A light could not be changed."},
    {"D3DERR_LIGHTHASVIEWPORT", "The light belongs to a viewport already."},
    {"D3DERR_LIGHTNOTINTHISVIEWPORT", "The light belongs to another viewport."},
    {"D3DERR_SCENE_IN_SCENE", "A scene was begun inside another.", host::D3DERR_SCENE_IN_SCENE},
    {"D3DERR_SCENE_NOT_IN_SCENE", "No scene has been begun.", host::D3DERR_SCENE_NOT_IN_SCENE},
    {"D3DERR_SCENE_BEGIN_FAILED", "The scene could not be begun."},
    {"D3DERR_SCENE_END_FAILED", "The scene could not be ended."},
    {"D3DERR_INBEGIN", "A primitive is still being given vertex by vertex."},
    {"D3DERR_NOTINBEGIN", "No primitive is being given vertex by vertex."},
    {"D3DERR_NOVIEWPORTS", "The device has no viewport."},
    {"D3DERR_VIEWPORTDATANOTSET", "The viewport has no size yet."},
    {"D3DERR_VIEWPORTHASNODEVICE", "The viewport was not added to the device.", host::D3DERR_VIEWPORTHASNODEVICE},
    {"D3DERR_NOCURRENTVIEWPORT", "No viewport has been made current.", host::D3DERR_NOCURRENTVIEWPORT},
};

// The whole table hangs on D3DRMERR_BADOBJECT, the one stated value: the rest follow from + 1 for
// D3DRMERR_BADTYPE to + 12 for D3DRMERR_UNABLETOEXECUTE. No later stated value bounds the count,
// so the build would still pass if a row were put in or taken out here, although the rows after it
// had moved by one. A row added at the end moves none.
constexpr Row kRetainedModeRows[] = {
    {"D3DRMERR_BADOBJECT", "The argument is no object.", host::D3DRMERR_BADOBJECT},
    {"D3DRMERR_BADTYPE", "The argument is of the wrong type."},
    {"D3DRMERR_BADALLOC", "Memory ran out."},
    {"D3DRMERR_FACEUSED", "The face belongs to a mesh already."},
    {"D3DRMERR_NOTFOUND", "The object is not there."},
    {"D3DRMERR_NOTDONEYET", "The feature is missing from this version."},
    {"D3DRMERR_FILENOTFOUND", "The file does not exist."},
    {"D3DRMERR_BADFILE", "The file is damaged."},
    {"D3DRMERR_BADDEVICE", "The device does not suit the renderer."},
    {"D3DRMERR_BADVALUE", "Bad argument value passed."},
    {"D3DRMERR_BADMAJORVERSION", "The library's major version does not match."},
    {"D3DRMERR_BADMINORVERSION", "The library's minor version does not match."},
    {"D3DRMERR_UNABLETOEXECUTE", "The operation could not be carried out."},
};

// After DPERR_ALREADYINITIALIZED the remaining 31 rows are counted, up to DPERR_NOTLOBBIED at +
// 31. A code that another family above lists already would be of no use here, because the search
// reaches that family first and never comes to this table for it.
constexpr Row kDirectPlayRows[] = {
    {"DPERR_NOINTERFACE", "The object has no such interface.", host::DPERR_NOINTERFACE},
    {"DPERR_ALREADYINITIALIZED", "The object was set up twice.", host::DPERR_ALREADYINITIALIZED},
    {"DPERR_ACCESSDENIED", "The session does not let this player in."},
    {"DPERR_ACTIVEPLAYERS", "This cannot be done while players take part."},
    {"DPERR_BUFFERTOOSMALL", "The buffer cannot hold the answer."},
    {"DPERR_CANTADDPLAYER", "The session cannot take the player."},
    {"DPERR_CANTCREATEGROUP", "A group could not be made."},
    {"DPERR_CANTCREATEPLAYER", "A player could not be made."},
    {"DPERR_CANTCREATESESSION", "A session could not be made."},
    {"DPERR_CAPSNOTAVAILABLEYET", "The connection has not been measured yet."},
    {"DPERR_EXCEPTION", "The provider faulted during the call."},
    {"DPERR_INVALIDFLAGS", "The call does not take these flags."},
    {"DPERR_INVALIDOBJECT", "The pointer does not lead to a living object."},
    {"DPERR_INVALIDPLAYER", "The session has no such player."},
    {"DPERR_NOCAPS", "The connection lacks this feature."},
    {"DPERR_NOCONNECTION", "Nothing is connected."},
    {"DPERR_NOMESSAGES", "No message is waiting."},
    {"DPERR_NONAMESERVERFOUND", "No host answers."},
    {"DPERR_NOPLAYERS", "The session is empty."},
    {"DPERR_NOSESSIONS", "Nobody offers a session."},
    {"DPERR_SENDTOOBIG", "The message is too long to send."},
    {"DPERR_TIMEOUT", "The answer did not come in time."},
    {"DPERR_UNAVAILABLE", "The service is out of reach for the moment."},
    {"DPERR_BUSY", "The queue of outgoing messages is full."},
    {"DPERR_USERCANCEL", "The user broke the connecting off."},
    {"DPERR_PLAYERLOST", "A player has dropped out."},
    {"DPERR_SESSIONLOST", "The link to the session has broken."},
    {"DPERR_BUFFERTOOLARGE", "The data is too large to keep."},
    {"DPERR_CANTCREATEPROCESS", "The program could not be started."},
    {"DPERR_APPNOTSTARTED", "The program has not started yet."},
    {"DPERR_INVALIDINTERFACE", "The interface does not suit the call."},
    {"DPERR_UNKNOWNAPPLICATION", "No such program is registered."},
    {"DPERR_NOTLOBBIED", "No lobby started this program."},
};

// UINT32_MAX has the bits of a signed -1, so a call that returns -1 ends up here. The row must
// stay the last one: a row without a value after it would wrap round to 0 and give DD_OK the name
// of an error.
constexpr Row kGeneralRows[] = {{"-1", "General Failure or Breakpoint.", UINT32_MAX}};

// Ties each table to its family. The spans point at the arrays above and take their length from
// them, so a table can grow without a count to change here. As the family stands beside its rows,
// the order of this list need not be that of the enum; it decides which family answers first.
constexpr struct {
    ErrorFamily Family;
    std::span<const Row> Rows;
} kFamilies[] = {
    {ErrorFamily::DirectDraw, kDirectDrawRows},     {ErrorFamily::Direct3D, kDirect3DRows},
    {ErrorFamily::RetainedMode, kRetainedModeRows}, {ErrorFamily::DirectPlay, kDirectPlayRows},
    {ErrorFamily::General, kGeneralRows},
};

// Counted values must not run into the next given one.
constexpr bool ValuesRise() {
    for (const auto& family : kFamilies) {
        // The count starts anew for each family, so values are compared within a table and not
        // between tables. Two families may hold the same value and still pass.
        uint32_t value = 0;
        for (const Row& row : family.Rows) {
            // A stated 10, two rows without a value and a stated 13 give 10, 11, 12, 13 and pass.
            // With 12 stated in the last place, 12 <= 12 holds and the check fails, because the
            // row before has taken that number already.
            if (row.Value && row.Value <= value) return false;
            // This must number the rows just as FindKnownError does. If one of the two loops
            // changed alone, the check would cover values that the lookup does not use.
            value = row.Value ? row.Value : value + 1;
        }
    }
    return true;
}
// This works while compiling because the tables and their stated values are constants, and it
// costs nothing at run time. It proves the order alone: a misplaced row passes as long as its run
// still ends before the next stated value.
static_assert(ValuesRise());

} // namespace

// Rebuilds the values row by row, because a counted one is known only from the rows before it; the
// search cannot start in the middle of a table. For DDERR_CANNOTATTACHSURFACE + 2 it passes six
// rows, meets the stated value in the seventh, counts + 1 for DDERR_CANNOTDETACHSURFACE and
// returns the row of DDERR_CURRENTLYNOTAVAIL at + 2, with ErrorFamily::DirectDraw.
std::optional<KnownError> FindKnownError(uint32_t result) {
    for (const auto& [family, rows] : kFamilies) {
        uint32_t value = 0;
        for (const Row& row : rows) {
            value = row.Value ? row.Value : value + 1;
            // The first match ends the search, so a value that stood in two tables would get the
            // family that comes first in kFamilies. The caller has nothing to free.
            if (value == result) return KnownError{family, row.Name, row.Description};
        }
    }
    // A result of 0 ends here too, like a code from a gap between two runs. A caller that wants to
    // tell success from an unknown code has to test for it first.
    return std::nullopt;
}
