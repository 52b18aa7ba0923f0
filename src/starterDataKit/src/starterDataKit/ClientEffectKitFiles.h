#ifndef INCLUDED_ClientEffectKitFiles_H
#define INCLUDED_ClientEffectKitFiles_H

#include <functional>
#include <string>

class DataFileWriteInterface;

// The client effects' file of the starter data kit: the default effect, which stands in for
// every missing ".cef": version "0004", an empty object part, the template's default switches
// and no sub-effect. Its bytes are those the effect template's own save writes for a new
// template (the client engine's tests hold the two together).
namespace ClientEffectKitFiles
{
	char const * const cms_defaultClientEffectName = "clienteffect/defaultclienteffect.cef";

	std::string makeDefaultClientEffect();

	// A version "0004" effect with an empty object part and no switch set: the decal group,
	// then whatever the sub-effect form "SUBF" holds.
	std::string makeClientEffect(char const * decalGroup, std::function<void(DataFileWriteInterface &)> const & subEffects);
}

#endif
