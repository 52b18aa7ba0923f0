/*
 * Parses the program's arguments into Options in one left-to-right pass. Leading "--" options are
 * read first, and some take the next argument as their value. Everything from the first
 * non-option, or after "--", is joined into the engine's command line. Numbers are checked by
 * parsePositive and sizes by parseSize before anything is stored. The usage text is built once
 * from the same limits the checks use.
 */
#include "shared/ClientCommandLine.h"

#include <algorithm>

namespace ClientCommandLineNamespace
{
	// Only the "--" prefix counts, so "-x" or a lone "-" starts the engine entries; an empty
	// string stops at argument[0], before argument[1] is read.
	bool isOption(char const * const argument)
	{
		return argument[0] == '-' && argument[1] == '-';
	}
}

using namespace ClientCommandLineNamespace;

bool ClientCommandLine::parse(int const argc, char const * const * const argv, Options & options, std::string & error)
{
	// Starts from the defaults, so values from an earlier call never carry over into this one.
	options = Options();
	int index = 1;
	for (; index < argc; ++index)
	{
		// A null argument reads as empty, which is not an option and so ends the options.
		char const * const argument = argv[index] ? argv[index] : "";
		if (!isOption(argument))
			break;
		std::string const name = argument;
		if (name == "--")
		{
			// The "--" itself is consumed, so the entries begin at the next argument.
			++index;
			break;
		}
		if (name == "--headless")
		{
			options.headless = true;
			continue;
		}
		if (name == "--help")
		{
			options.help = true;
			continue;
		}

		bool const takesValue = name == "--data-dir" || name == "--documents-dir" || name == "--caches-dir" || name == "--size" || name == "--frames";
		if (!takesValue)
		{
			error = "unknown option '" + name + "'";
			return false;
		}
		// The value is the next argument whatever it looks like, so "--data-dir --headless" takes
		// "--headless" as the directory.
		if (index + 1 >= argc || !argv[index + 1])
		{
			error = "the option " + name + " needs a value";
			return false;
		}
		std::string const value = argv[++index];

		if (name == "--size")
		{
			if (!parseSize(value, options.width, options.height))
			{
				error = "--size wants WIDTHxHEIGHT, two numbers from 1 to " + std::to_string(cms_maximumSide) + " with the shorter side at most " + std::to_string(cms_maximumShorterSide) + " (the fonts of a larger one outgrow the glyph atlas), not '" + value + "'";
				return false;
			}
			continue;
		}
		if (name == "--frames")
		{
			if (!parsePositive(value, cms_maximumFrames, options.frames))
			{
				error = "--frames wants a number from 1 to " + std::to_string(cms_maximumFrames) + ", not '" + value + "'";
				return false;
			}
			continue;
		}
		// Only the three directory options reach here, since --size and --frames continue above.
		if (value.empty())
		{
			error = "the option " + name + " needs a directory";
			return false;
		}
		if (name == "--data-dir")
			options.dataDirectory = value;
		else if (name == "--documents-dir")
			options.documentsDirectory = value;
		else
			options.cachesDirectory = value;
	}

	// Each remaining argument is appended with one blank before it except the first, so "[A]" then
	// "k=1" gives "[A] k=1".
	for (; index < argc; ++index)
	{
		if (!options.engineCommandLine.empty())
			options.engineCommandLine += ' ';
		options.engineCommandLine += argv[index] ? argv[index] : "";
	}

	// --help waives the data directory, so the usage can be asked for alone.
	if (!options.help && options.dataDirectory.empty())
	{
		error = "--data-dir DIR is needed: the directory that holds \"Client.cfg\" and the game's data";
		return false;
	}
	return true;
}

char const * ClientCommandLine::getUsage()
{
	// Built on the first call only; being static, the string outlives every caller of the returned
	// pointer.
	static std::string const s_usage = std::string("usage: quillmarch --data-dir DIR [--documents-dir DIR] [--caches-dir DIR] [--size WxH]\n")
		+ "                  [--headless] [--frames N] [--] [engine configuration entries...]\n"
		+ "  --data-dir DIR       the game's data; the program works in this directory\n"
		+ "  --documents-dir DIR  saved files (default $XDG_DATA_HOME/quillmarch)\n"
		+ "  --caches-dir DIR     downloaded files (default $XDG_CACHE_HOME/quillmarch)\n"
		+ "  --size WxH           the window's size in pixels (default " + std::to_string(cms_defaultWidth) + "x" + std::to_string(cms_defaultHeight) + "; each side up to\n"
		+ "                       " + std::to_string(cms_maximumSide) + ", the shorter one up to " + std::to_string(cms_maximumShorterSide) + ")\n"
		+ "  --headless           no window: each frame is drawn with OpenGL ES into the view's own\n"
		+ "                       framebuffer, off screen (by the null renderer with\n"
		+ "                       [ClientEngine/SetupClientEngine] renderer=null)\n"
		+ "  --frames N           end after N frames\n"
		+ "  engine entries       for example [ClientEngine/ClientEngineMainLoop] maximumFrameTime=0.05\n";
	return s_usage.c_str();
}

bool ClientCommandLine::parseSize(std::string const & text, int & width, int & height)
{
	// Splits at the first 'x', so "800x600x2" leaves "600x2" as the height, which fails the digit
	// check.
	size_t const separator = text.find('x');
	if (separator == std::string::npos)
		return false;
	int64 parsedWidth = 0;
	int64 parsedHeight = 0;
	if (!parsePositive(text.substr(0, separator), cms_maximumSide, parsedWidth) || !parsePositive(text.substr(separator + 1), cms_maximumSide, parsedHeight))
		return false;
	// 16384x8000 fails because its shorter side, 8000, is over 7386, while 16384x7386 passes.
	if (std::min(parsedWidth, parsedHeight) > cms_maximumShorterSide)
		return false;
	width = static_cast<int>(parsedWidth);
	height = static_cast<int>(parsedHeight);
	return true;
}

bool ClientCommandLine::parsePositive(std::string const & text, int64 const maximum, int64 & value)
{
	// At most 18 digits keeps parsed below 10^18, inside int64, so the loop cannot overflow. Signs
	// and blanks fail the digit check, while leading zeros pass, so "007" is 7.
	if (text.empty() || text.size() > 18)
		return false;
	int64 parsed = 0;
	for (char const character : text)
	{
		if (character < '0' || character > '9')
			return false;
		parsed = parsed * 10 + (character - '0');
	}
	if (parsed < 1 || parsed > maximum)
		return false;
	value = parsed;
	return true;
}
