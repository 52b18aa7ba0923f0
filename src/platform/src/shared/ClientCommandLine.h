#ifndef INCLUDED_ClientCommandLine_H
#define INCLUDED_ClientCommandLine_H

#include "shared/core/Types.h"

#include <string>

// The program's arguments: its own options first, then the engine's configuration entries
// ("[Section]" and "key=value", as the configuration file writes them), which begin at the
// first argument that is not an option or after "--". Nothing is checked against the file
// system here; the launch checks the directories.
//
//   quillmarch --data-dir DIR [--documents-dir DIR] [--caches-dir DIR] [--size WxH]
//              [--headless] [--frames N] [engine entries...]
class ClientCommandLine
{
public:
	static int const cms_defaultWidth = 1136;
	static int const cms_defaultHeight = 640;
	static int const cms_maximumSide = 16384;
	// The fonts are sized by the screen's shorter side, and the glyph atlas holds the starter
	// data's fonts up to this one: a larger side would end the start-up in the font list.
	static int const cms_maximumShorterSide = 7386;
	static int64 const cms_maximumFrames = 1000000000;

	struct Options
	{
		std::string dataDirectory;
		// Empty: the XDG directories.
		std::string documentsDirectory;
		std::string cachesDirectory;
		int width = cms_defaultWidth;
		int height = cms_defaultHeight;
		bool headless = false;
		// 0: no limit.
		int64 frames = 0;
		bool help = false;
		// The engine's entries joined by blanks, as the configuration's command line.
		std::string engineCommandLine;
	};

	// False with a message naming the argument when the arguments are not usable.
	static bool parse(int argc, char const * const * argv, Options & options, std::string & error);
	static char const * getUsage();

	// "WxH" of two positive numbers up to the maximum side, the shorter up to its own maximum.
	static bool parseSize(std::string const & text, int & width, int & height);
	// Decimal digits only, 1 up to the maximum.
	static bool parsePositive(std::string const & text, int64 maximum, int64 & value);
};

#endif
