/*
 * Reversibly scrambles text within the printable range and masks the install id with XOR. Both are
 * undone by rebuilding the same generator sequence from a stored seed.
 */
#include "shared/window/PreferenceScrambling.h"

#include "shared/core/Os.h"
#include "shared/random/Random.h"
#include "shared/random/RandomGenerator.h"

namespace PreferenceScramblingNamespace
{
	int const cms_first = ' ';
	int const cms_last = '~';
	// The printable characters from space to tilde.
	int const cms_range = cms_last - cms_first + 1;

	// The state after two draws of a generator with that seed.
	int32 stateAfterTwoDraws(int32 const seed)
	{
		RandomGenerator generator(seed);
		static_cast<void>(generator.randomUnit());
		static_cast<void>(generator.randomUnit());
		return generator.getSeed();
	}
}

using namespace PreferenceScramblingNamespace;

std::string PreferenceScrambling::scramble(std::string const & text)
{
	int const first = Random::random(cms_first, cms_last);
	RandomGenerator generator(first);
	std::string scrambled;
	scrambled.reserve(text.size() + 1);
	scrambled += static_cast<char>(first);
	for (char const character : text)
	{
		// Example: 'A' (65) plus a draw of 70 gives 135, past '~' (126), so 40 is stored.
		// Unscramble takes 40 - 70 = -30, which is below 32, and adds 95 to get back to 65.
		int value = static_cast<unsigned char>(character) + generator.random(0, cms_range - 1);
		if (value > cms_last)
			value -= cms_range;
		scrambled += static_cast<char>(value);
	}
	return scrambled;
}

std::string PreferenceScrambling::unscramble(std::string const & scrambled)
{
	if (scrambled.empty())
		return std::string();
	// The first character is the seed scramble used, so the draws repeat in the same order.
	RandomGenerator generator(static_cast<unsigned char>(scrambled[0]));
	std::string text;
	text.reserve(scrambled.size() - 1);
	for (size_t i = 1; i < scrambled.size(); ++i)
	{
		int value = static_cast<unsigned char>(scrambled[i]) - generator.random(0, cms_range - 1);
		if (value < cms_first)
			value += cms_range;
		text += static_cast<char>(value);
	}
	return text;
}

PreferenceScrambling::MaskedInstallId PreferenceScrambling::maskInstallId(int32 const installId)
{
	MaskedInstallId result;
	result.key = stateAfterTwoDraws(static_cast<int32>(Os::getHighResolutionTime()));
	// XOR twice with the same value gives the id back, and stateAfterTwoDraws returns that same
	// value for the same key.
	result.masked = installId ^ stateAfterTwoDraws(result.key);
	return result;
}

int32 PreferenceScrambling::unmaskInstallId(int32 const key, int32 const masked)
{
	return masked ^ stateAfterTwoDraws(key);
}
