/*
 * Writes the fields out through WireBuilder in the order the struct declares them; lists carry a
 * 16-bit count in front.
 */
#include "testSupport/PlayerBaselines.h"

// Compiled once rather than in every test source that writes a player block.
PlayerBaselines::PlayerBaselines() = default;

std::string PlayerBaselines::bytes() const
{
	WireBuilder wire;
	for (uint8_t const byte : characterId)
		wire.u8(byte);
	wire.str(name).u32(nameColor).str(guildName).u32(guildRank).u32(level).f32(levelFraction).f32(healthRatio).f32(manaRatio);
	wire.u32(cash).u32(healthPotions).u32(manaPotions).u8(busy ? 1 : 0);
	for (uint32_t const counter : counters)
		wire.u32(counter);
	// Casting to uint64_t keeps a negative span's two's-complement bits.
	wire.u64(static_cast<uint64_t>(span));
	// The count is 16 bits; each pair follows as two 32-bit words, the signed value cast bit for
	// bit.
	wire.u16(static_cast<uint16_t>(avatar.size()));
	for (auto const & [key, value] : avatar)
		wire.u32(key).u32(static_cast<uint32_t>(value));
	wire.u32(achievementPoints).u8(ignoreDamage ? 1 : 0).f32(killContinuity);
	// Flags, achievements and titles in that order, each as a count then its ids as given, repeats
	// such as the two 30s included.
	for (std::vector<uint32_t> const * ids : {&flags, &achievements, &titles})
	{
		wire.u16(static_cast<uint16_t>(ids->size()));
		for (uint32_t const id : *ids)
			wire.u32(id);
	}
	wire.u16(static_cast<uint16_t>(options.size()));
	for (auto const & [id, value] : options)
		wire.u32(id).u32(static_cast<uint32_t>(value));
	return wire.bytes();
}
