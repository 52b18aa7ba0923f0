#ifndef INCLUDED_UiBlendModeTable_H
#define INCLUDED_UiBlendModeTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class LocalEventContext;
class Shader;

// The ways an image or a text is blended onto the screen, read from
// "system/uiblendmode_table.xml" whenever the InitializeChain runs. A blend mode is the CRC
// of its name and names a shader template; font and image modes are two separate name spaces.
// Every entry gets a modifiable shader of its own, because the user-interface renderer binds
// each batch's texture to its "MAIN" tag. The default of each kind is its first entry; a kind
// without entries has the default 0, which has no shader, so its items are not drawn.
class UiBlendModeTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "UiBlendModeTable", on the InitializeChain and the
	// ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();
	// Reads the table from a reader at its form "UBMT", replacing both kinds.
	static void read(DataFileReadInterface & reader);

	// In file order, repeats included.
	static std::vector<CrcString> const & getImageBlendModeNames();
	static std::vector<CrcString> const & getFontBlendModeNames();
	// The image mode whose name's CRC is the id; the empty name when there is none.
	static CrcString const & getImageBlendModeName(uint32 id);
	static uint32 getDefaultImageBlendMode();
	static uint32 getDefaultFontBlendMode();
	// Warns "%s (%s) uses invalid image blend mode (0x%08x)" when the id is no image mode.
	static void validateImageBlendMode(uint32 id, CrcString const & a, CrcString const & b);
	// Empty for an unknown id or a mode without shader.
	static std::shared_ptr<Shader> getImageBlendModeShader(uint32 id);
	static std::shared_ptr<Shader> getFontBlendModeShader(uint32 id);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
