#ifndef INCLUDED_PreferenceScrambling_H
#define INCLUDED_PreferenceScrambling_H

#include "shared/core/Types.h"

#include <string>

// How the preferences file hides what a casual reader should not see at a glance: the
// device identifier (and, in files of older clients, the password) scrambled, and the
// install id masked. Neither is protection: the routines are reversible by anyone who has
// them, which is why the password no longer goes into the file.
//
// Scrambling: a first character drawn at random from space to tilde seeds a generator of
// the engine's; each character of the text is moved up by the generator's next draw (0 to
// 93) within the printable range, wrapping past tilde by 94. The result is one character
// longer, and differs each time. Only printable characters come back as they were.
//
// The mask: a key, the state of a generator seeded with the clock after two draws, and the
// install id XORed with the state of a generator seeded with the key after two draws.
namespace PreferenceScrambling
{
	std::string scramble(std::string const & text);
	// Empty stays empty; any text gives a text one character shorter.
	std::string unscramble(std::string const & scrambled);

	struct MaskedInstallId
	{
		int32 key;
		int32 masked;
	};

	MaskedInstallId maskInstallId(int32 installId);
	int32 unmaskInstallId(int32 key, int32 masked);
}

#endif
