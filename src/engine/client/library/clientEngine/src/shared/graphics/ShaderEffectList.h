#ifndef INCLUDED_ShaderEffectList_H
#define INCLUDED_ShaderEffectList_H

#include <memory>

class CrcString;
class ShaderEffect;

// Fetches shader effects by file name, cached; a missing file gives the default,
// "effect/default.eft", with a warning. Every operation is fatal "not installed" before
// install.
class ShaderEffectList
{
public:
	static char const * const cms_defaultFileName;

	// The default file must exist. The exit chain removes the list under its name.
	static void install();
	static std::shared_ptr<ShaderEffect const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
