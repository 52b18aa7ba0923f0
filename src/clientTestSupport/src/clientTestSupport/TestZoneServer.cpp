/*
 * Lays out every zone message the tests send, field by field with WireBuilder, and runs a loopback
 * zone server that accepts one client and reads from it. Each ZoneFrames builder returns a
 * ZoneFrame holding the wire name and the payload bytes. send turns the name into its type id and
 * writes the frame to the peer, while encode concatenates framed bytes without a connection. The
 * server's accept and receive calls poll the peer between the test's steps, record the first field
 * of every clock request in order, and never return a clock request. receiveZoneLogin decrypts the
 * login with the test key pair.
 */
#include "clientTestSupport/TestZoneServer.h"

#include "testSupport/RsaTestKeyPair.h"

#include <algorithm>

namespace TestZoneServerNamespace
{
	// Frames of this type are consumed by the server's own reads and only their time is kept.
	uint32_t const cms_clockRequest = wireTypeId("TimeSyncRequest");
	size_t const cms_idSize = 16;

	// Every builder below ends here. The type id is computed only later, by send or encode.
	ZoneFrame frame(char const * const wireName, WireBuilder const & payload)
	{
		return ZoneFrame{wireName, payload.bytes()};
	}

	// Writes a 16-bit count, then each key and value as strings. It returns the builder so it can
	// be passed straight to frame.
	WireBuilder & pairs(WireBuilder & bytes, ZoneFrames::Pairs const & values)
	{
		bytes.u16(static_cast<uint16_t>(values.size()));
		for (auto const & pair : values)
			bytes.str(pair.first).str(pair.second);
		return bytes;
	}
}

using namespace TestZoneServerNamespace;

// ======================================================================

std::string ZoneFrames::makeId(unsigned char const first)
{
	// Sixteen bytes counting up from first and wrapping past 255. For example, makeId(0xF8) gives
	// 0xF8 to 0xFF and then 0x00 to 0x07.
	std::string id(cms_idSize, '\0');
	for (size_t i = 0; i < cms_idSize; ++i)
		id[i] = static_cast<char>(first + i);
	return id;
}

ZoneFrame ZoneFrames::loginSuccess(bool const baselineFencing, bool const enterWorld)
{
	// Each bool goes out as a single byte, 0 or 1.
	return frame("LoginSuccess", WireBuilder().u8(baselineFencing).u8(enterWorld));
}

// The one list of the zone with a 32-bit count.
ZoneFrame ZoneFrames::characterList(int32_t const listValue, std::string const & selectedCharacterId, std::vector<CharacterEntry> const & characters)
{
	WireBuilder bytes;
	// The list value, then the selected id raw with no length, then the count in 32 bits rather
	// than the 16-bit counts used elsewhere.
	bytes.u32(static_cast<uint32_t>(listValue)).raw(selectedCharacterId).u32(static_cast<uint32_t>(characters.size()));
	for (CharacterEntry const & entry : characters)
		bytes.raw(entry.id).u32(entry.objectTemplateCrc).str(entry.name).u32(static_cast<uint32_t>(entry.level)).u32(static_cast<uint32_t>(entry.lastValue));
	return frame("CharacterList", bytes);
}

ZoneFrame ZoneFrames::connectToZoneService(std::vector<Address> const & addresses)
{
	WireBuilder bytes;
	// The same layout as the login server's patch addresses: a 16-bit count, then each 32-bit
	// address and 16-bit port.
	bytes.u16(static_cast<uint16_t>(addresses.size()));
	for (Address const & address : addresses)
		bytes.u32(address.first).u16(address.second);
	return frame("ConnectToZoneService", bytes);
}

ZoneFrame ZoneFrames::characterNameResponse(std::string const & name)
{
	WireBuilder bytes;
	bytes.str(name);
	return frame("CharacterNameResponse", bytes);
}

ZoneFrame ZoneFrames::zoneSetup(uint32_t const dungeonTemplateCrc, uint32_t const playerId, std::string const & instanceId, bool const isHost, uint32_t const dungeonEntryCrc, std::vector<uint32_t> const & zoneFlags, uint32_t const missionTemplateCrc, bool const zoneCompleted)
{
	WireBuilder bytes;
	// The instance id is written raw, so its length decides where every later field starts. The
	// flags follow with a 16-bit count.
	bytes.u32(dungeonTemplateCrc).u32(playerId).raw(instanceId).u8(isHost).u32(dungeonEntryCrc).u16(static_cast<uint16_t>(zoneFlags.size()));
	for (uint32_t const flag : zoneFlags)
		bytes.u32(flag);
	// The mission CRC and the completion flag come after the flag list.
	bytes.u32(missionTemplateCrc).u8(zoneCompleted);
	return frame("ZoneSetup", bytes);
}

ZoneFrame ZoneFrames::zoneStatus(int32_t const killObjective, std::vector<std::pair<std::string, int32_t>> const & teamScores, std::vector<PlayerEntry> const & players)
{
	WireBuilder bytes;
	// Two lists, each with its own 16-bit count: team scores as name and score, then players as
	// kills, goals, name and team.
	bytes.u32(static_cast<uint32_t>(killObjective)).u16(static_cast<uint16_t>(teamScores.size()));
	for (auto const & score : teamScores)
		bytes.str(score.first).u32(static_cast<uint32_t>(score.second));
	bytes.u16(static_cast<uint16_t>(players.size()));
	for (PlayerEntry const & player : players)
		bytes.u32(static_cast<uint32_t>(player.kills)).u32(static_cast<uint32_t>(player.goals)).str(player.name).str(player.teamName);
	return frame("ZoneStatus", bytes);
}

ZoneFrame ZoneFrames::zoneLoginFailure(uint32_t const result, Pairs const & parameters)
{
	WireBuilder bytes;
	bytes.u32(result);
	// The result, then the parameter pairs.
	return frame("ZoneLoginFailure", pairs(bytes, parameters));
}

ZoneFrame ZoneFrames::zoneCompleted()
{
	// An empty payload, so the frame consists of its type alone.
	return frame("ZoneCompleted", WireBuilder());
}

ZoneFrame ZoneFrames::globalMetricsResponse(int32_t const playerCount, int32_t const gameCount)
{
	// Both counts are signed values sent as 32 unsigned bits with their bits unchanged.
	return frame("GlobalMetricsResponse", WireBuilder().u32(static_cast<uint32_t>(playerCount)).u32(static_cast<uint32_t>(gameCount)));
}

ZoneFrame ZoneFrames::gameJoinResponse(uint32_t const result, Pairs const & parameters)
{
	WireBuilder bytes;
	bytes.u32(result);
	return frame("GameJoinResponse", pairs(bytes, parameters));
}

ZoneFrame ZoneFrames::joinableDungeons(std::vector<JoinableGame> const & games)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(games.size()));
	for (JoinableGame const & game : games)
	{
		// Per game: the name, dungeon and mission ids, the raw instance id and three one-byte
		// values. The next line adds the population, the completion ratio as a float and two more
		// 32-bit fields.
		bytes.str(game.name).u32(game.dungeonId).u32(game.missionId).raw(game.instanceId).u8(game.hasPassword ? 1 : 0).u8(game.level).u8(game.openToAll ? 1 : 0);
		bytes.u32(game.population).f32(game.completionRatio).u32(game.further).u32(game.region);
	}
	return frame("GetJoinableDungeons", bytes);
}

ZoneFrame ZoneFrames::auctionSearchResponse(WireFrame const & request, std::vector<AuctionListing> const & listings)
{
	// Usable only, category, rarity, name, lowest and highest level; then the page size, the
	// start index and the sort order.
	WireParser fields(request.payload);
	fields.u8();
	fields.u32();
	fields.u32();
	fields.str();
	fields.u32();
	fields.u32();
	// The page size and start are read as signed 32-bit values, so 0xFFFFFFFF becomes -1 before it
	// is widened to 64 bits.
	int64_t const pageSize = static_cast<int32_t>(fields.u32());
	int64_t const start = static_cast<int32_t>(fields.u32());
	fields.u32();
	// A short payload or a different wire type gives an empty page, though the total is still
	// reported.
	bool const readable = fields.ok() && request.type == wireTypeId("AuctionSearchRequest");
	int64_t const total = static_cast<int64_t>(listings.size());
	// Example: 10 listings, start 4, page size 3 give first 4 and end min(7, 10, 65539) = 7. The
	// answer says 5, 10, 3 and carries listings 4 to 6. A start of -2 clamps to 0, a start of 12
	// clamps to 10 with no listings, and a negative page size counts as 0.
	int64_t const first = readable ? std::clamp<int64_t>(start, 0, total) : 0;
	// The count travels in 16 bits.
	int64_t const end = readable ? std::min({first + std::max<int64_t>(pageSize, 0), total, first + 0xFFFF}) : 0;
	WireBuilder bytes;
	// The start goes out one-based, followed by the total and the count of listings carried.
	bytes.u32(static_cast<uint32_t>(first + 1)).u32(static_cast<uint32_t>(total)).u16(static_cast<uint16_t>(end - first));
	for (int64_t i = first; i < end; ++i)
	{
		AuctionListing const & listing = listings[static_cast<size_t>(i)];
		// Each listing is a raw auction id, item template CRC, price, seller name and seconds
		// left.
		bytes.raw(listing.auctionId).u32(listing.itemTemplateCrc).u32(listing.price).str(listing.seller).u32(listing.secondsLeft);
	}
	return frame("AuctionSearchResponse", bytes);
}

ZoneFrame ZoneFrames::dealOfTheDayResponse(uint64_t const time, uint32_t const vendorCrc, int32_t const value)
{
	// The 64-bit time comes first, then the vendor CRC and the value.
	return frame("DealOfTheDayResponse", WireBuilder().u64(time).u32(vendorCrc).u32(static_cast<uint32_t>(value)));
}

ZoneFrame ZoneFrames::clockAnswer(uint32_t const requestTime, uint32_t const serverTime)
{
	// Echoes the time from the client's clock request beside the server's own time.
	return frame("TimeSyncResponse", WireBuilder().u32(requestTime).u32(serverTime));
}

ZoneFrame ZoneFrames::createObject(uint32_t const id, uint32_t const objectTemplateCrc, float const x, float const y, float const z, uint32_t const packedRotation, std::string const & baselines)
{
	// The baselines are appended raw with no length, so they run to the end of the payload.
	return frame("CreateObject", WireBuilder().u32(id).u32(objectTemplateCrc).f32(x).f32(y).f32(z).u32(packedRotation).raw(baselines));
}

ZoneFrame ZoneFrames::destroyObject(uint32_t const id, int32_t const removalMode)
{
	// A negative removal mode keeps its bits in the 32-bit field.
	return frame("DestroyObject", WireBuilder().u32(id).u32(static_cast<uint32_t>(removalMode)));
}

ZoneFrame ZoneFrames::serverWarning(std::string const & text)
{
	return frame("ServerWarning", WireBuilder().str(text));
}

ZoneFrame ZoneFrames::systemMessage(std::string const & text, int8_t const kind)
{
	// The kind is cast to one unsigned byte with its bits kept, so -1 goes out as 255.
	return frame("SystemMessage", WireBuilder().str(text).u8(static_cast<uint8_t>(kind)));
}

ZoneFrame ZoneFrames::serverTrackedEvent(uint32_t const eventCrc, uint32_t const spare)
{
	return frame("ServerTrackedEvent", WireBuilder().u32(eventCrc).u32(spare));
}

ZoneFrame ZoneFrames::scheduleLocalNotification(uint32_t const id, std::string const & text, int64_t const delaySeconds)
{
	// The delay is cast to 64 unsigned bits with its two's complement bits kept, so -1 goes out as
	// all ones.
	return frame("ScheduleLocalNotification", WireBuilder().u32(id).str(text).u64(static_cast<uint64_t>(delaySeconds)));
}

ZoneFrame ZoneFrames::setUiState(std::string const & stateName, int32_t const value)
{
	return frame("SetUiState", WireBuilder().str(stateName).u32(static_cast<uint32_t>(value)));
}

ZoneFrame ZoneFrames::gameNotification(std::string const & text, uint32_t const iconCrc, uint32_t const soundTemplateCrc)
{
	return frame("GameNotification", WireBuilder().str(text).u32(iconCrc).u32(soundTemplateCrc));
}

// These builders take the wire name, so one layout serves every message that shares it. The
// layouts are: an object id alone, an id with a 32-bit value, an id with a float, and an id with a
// list counted in 16 bits.
ZoneFrame ZoneFrames::objectId(char const * const wireName, uint32_t const id)
{
	return frame(wireName, WireBuilder().u32(id));
}

ZoneFrame ZoneFrames::objectValue(char const * const wireName, uint32_t const id, uint32_t const value)
{
	return frame(wireName, WireBuilder().u32(id).u32(value));
}

ZoneFrame ZoneFrames::objectFloat(char const * const wireName, uint32_t const id, float const value)
{
	return frame(wireName, WireBuilder().u32(id).f32(value));
}

ZoneFrame ZoneFrames::objectIds(char const * const wireName, uint32_t const id, std::vector<uint32_t> const & ids)
{
	WireBuilder bytes;
	bytes.u32(id).u16(static_cast<uint16_t>(ids.size()));
	for (uint32_t const value : ids)
		bytes.u32(value);
	return frame(wireName, bytes);
}

ZoneFrame ZoneFrames::applyHealthDamage(uint32_t const targetId, uint16_t const halfAmount, uint32_t const sourceId, bool const critical)
{
	// The health amount travels as a 16-bit half amount, while applyManaDamage sends its amount as
	// a float.
	return frame("ApplyHealthDamage", WireBuilder().u32(targetId).u16(halfAmount).u32(sourceId).u8(critical));
}

ZoneFrame ZoneFrames::applyManaDamage(uint32_t const targetId, float const amount, uint32_t const sourceId, bool const critical)
{
	return frame("ApplyManaDamage", WireBuilder().u32(targetId).f32(amount).u32(sourceId).u8(critical));
}

ZoneFrame ZoneFrames::setCurrentMana(uint32_t const id, float const mana, bool const notify)
{
	return frame("SetCurrentMana", WireBuilder().u32(id).f32(mana).u8(notify));
}

ZoneFrame ZoneFrames::combo(uint32_t const id, std::string const & text, uint32_t const clientEffectEventId)
{
	return frame("Combo", WireBuilder().u32(id).str(text).u32(clientEffectEventId));
}

ZoneFrame ZoneFrames::setKillContinuity(float const continuity)
{
	return frame("SetKillContinuityMessage", WireBuilder().f32(continuity));
}

ZoneFrame ZoneFrames::adjustCash(uint32_t const id, int32_t const amount, bool const notify)
{
	// A negative amount keeps its bits in the 32-bit field, followed by the notify byte.
	return frame("AdjustCash", WireBuilder().u32(id).u32(static_cast<uint32_t>(amount)).u8(notify));
}

ZoneFrame ZoneFrames::updateActionPoints(int32_t const actionPoints, int64_t const secondsUntilNext)
{
	// The action points take 32 bits and the seconds until the next point take 64.
	return frame("UpdateActionPoints", WireBuilder().u32(static_cast<uint32_t>(actionPoints)).u64(static_cast<uint64_t>(secondsUntilNext)));
}

ZoneFrame ZoneFrames::respecSkillPoints(bool const flag)
{
	return frame("RespecSkillPoints", WireBuilder().u8(flag));
}

ZoneFrame ZoneFrames::skillRankChanged(uint32_t const skillCrc, uint8_t const rank)
{
	return frame("SkillRankChanged", WireBuilder().u32(skillCrc).u8(rank));
}

ZoneFrame ZoneFrames::setSkillSlot(uint32_t const id, int32_t const slot, uint32_t const skillCrc)
{
	return frame("SetSkillSlot", WireBuilder().u32(id).u32(static_cast<uint32_t>(slot)).u32(skillCrc));
}

ZoneFrame ZoneFrames::respecAttributePoints(uint32_t const id, bool const respecSkills, int32_t const strength, int32_t const dexterity, int32_t const intelligence)
{
	return frame("RespecAttributePoints", WireBuilder().u32(id).u8(respecSkills).u32(static_cast<uint32_t>(strength)).u32(static_cast<uint32_t>(dexterity)).u32(static_cast<uint32_t>(intelligence)));
}

ZoneFrame ZoneFrames::saveAttributeBuild(int32_t const buildIndex, int32_t const strength, int32_t const dexterity, int32_t const intelligence)
{
	return frame("SaveAttributeBuild", WireBuilder().u32(static_cast<uint32_t>(buildIndex)).u32(static_cast<uint32_t>(strength)).u32(static_cast<uint32_t>(dexterity)).u32(static_cast<uint32_t>(intelligence)));
}

ZoneFrame ZoneFrames::setAttributeBuildName(int32_t const buildIndex, std::string const & name)
{
	return frame("SetAttributeBuildName", WireBuilder().u32(static_cast<uint32_t>(buildIndex)).str(name));
}

ZoneFrame ZoneFrames::setCharacterOption(uint32_t const id, uint32_t const optionId, uint32_t const value)
{
	return frame("SetCharacterOption", WireBuilder().u32(id).u32(optionId).u32(value));
}

namespace TestZoneServerNamespace
{
	WireBuilder & tradeOfferBytes(WireBuilder & bytes, ZoneFrames::TradeOffer const & offer)
	{
		// An offer is a 16-bit count of raw item ids, a 16-bit count of template CRCs, then the
		// gold and both potion counts. It returns the builder for chaining.
		bytes.u16(static_cast<uint16_t>(offer.itemIds.size()));
		for (std::string const & id : offer.itemIds)
			bytes.raw(id);
		bytes.u16(static_cast<uint16_t>(offer.templateCrcs.size()));
		for (uint32_t const crc : offer.templateCrcs)
			bytes.u32(crc);
		return bytes.u32(static_cast<uint32_t>(offer.gold)).u32(static_cast<uint32_t>(offer.healthPotions)).u32(static_cast<uint32_t>(offer.manaPotions));
	}
}

ZoneFrame ZoneFrames::tradeBegin(uint32_t const partnerId)
{
	// Begin, cancel and request each carry the id followed by a 32-bit zero.
	return frame("TradeBegin", WireBuilder().u32(partnerId).u32(0));
}

ZoneFrame ZoneFrames::tradeCancel(uint32_t const partnerId)
{
	return frame("TradeCancel", WireBuilder().u32(partnerId).u32(0));
}

ZoneFrame ZoneFrames::tradeConfirm(uint32_t const objectId, bool const confirmed, TradeOffer const & offer)
{
	WireBuilder bytes;
	// The confirming object and the flag come first, then the offer.
	bytes.u32(objectId).u8(confirmed ? 1 : 0);
	return frame("TradeConfirm", tradeOfferBytes(bytes, offer));
}

ZoneFrame ZoneFrames::tradeModify(uint32_t const partnerId, TradeOffer const & offer)
{
	WireBuilder bytes;
	bytes.u32(partnerId);
	return frame("TradeModify", tradeOfferBytes(bytes, offer));
}

ZoneFrame ZoneFrames::tradeReconfirm(uint32_t const partnerId, TradeOffer const & ownOffer, TradeOffer const & partnerOffer)
{
	WireBuilder bytes;
	bytes.u32(partnerId);
	// The own offer comes before the partner's, back to back with no separator, so each offer's
	// counts locate the next one.
	tradeOfferBytes(bytes, ownOffer);
	return frame("TradeReconfirm", tradeOfferBytes(bytes, partnerOffer));
}

ZoneFrame ZoneFrames::stashContents(std::vector<std::pair<std::string, uint32_t>> const & entries)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(entries.size()));
	// Each entry is a raw item id followed by its template CRC.
	for (auto const & [id, crc] : entries)
		bytes.raw(id).u32(crc);
	return frame("StashContents", bytes);
}

ZoneFrame ZoneFrames::addItemToStash(std::string const & itemId, uint32_t const templateCrc)
{
	return frame("AddItemToStash", WireBuilder().raw(itemId).u32(templateCrc));
}

ZoneFrame ZoneFrames::removeItemFromStash(std::string const & itemId)
{
	return frame("RemoveItemFromStash", WireBuilder().raw(itemId));
}

ZoneFrame ZoneFrames::accountData(int16_t const stashSlots, int32_t const stashGold, int16_t const stashHealthPotions, int16_t const stashManaPotions)
{
	// Platinum received and spent, the flag and the first count, then the stash's values,
	// the account's time in seconds and two empty lists.
	WireBuilder bytes;
	bytes.u32(0).u32(0).u8(0).u16(0);
	// Slots and potion counts travel in 16 bits and gold in 32; negative values keep their bits.
	bytes.u16(static_cast<uint16_t>(stashSlots)).u32(static_cast<uint32_t>(stashGold)).u16(static_cast<uint16_t>(stashHealthPotions)).u16(static_cast<uint16_t>(stashManaPotions));
	// The account time and the counts of both trailing lists are all zero.
	return frame("AccountData", bytes.u64(0).u16(0).u16(0));
}

ZoneFrame ZoneFrames::accountFlags(char const * const wireName, std::vector<uint32_t> const & flags)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(flags.size()));
	for (uint32_t const flag : flags)
		bytes.u32(flag);
	return frame(wireName, bytes);
}

ZoneFrame ZoneFrames::zoneFlag(char const * const wireName, uint32_t const flag)
{
	return frame(wireName, WireBuilder().u32(flag));
}

ZoneFrame ZoneFrames::setTeam(uint32_t const id, std::string const & teamName)
{
	return frame("SetTeam", WireBuilder().u32(id).str(teamName));
}

ZoneFrame ZoneFrames::objectFlag(char const * const wireName, uint32_t const id, uint8_t const flag, uint32_t const spare)
{
	// The id, a one-byte flag, then a spare 32-bit field.
	return frame(wireName, WireBuilder().u32(id).u8(flag).u32(spare));
}

ZoneFrame ZoneFrames::playClientEffect(char const * const wireName, uint32_t const id, uint32_t const otherId, uint32_t const crc)
{
	return frame(wireName, WireBuilder().u32(id).u32(otherId).u32(crc));
}

ZoneFrame ZoneFrames::cutscene(std::string const & name)
{
	return frame("Cutscene", WireBuilder().str(name));
}

ZoneFrame ZoneFrames::bark(uint32_t const barkNameCrc)
{
	return frame("Bark", WireBuilder().u32(barkNameCrc));
}

ZoneFrame ZoneFrames::aiEngaged(uint32_t const id, uint8_t const engaged)
{
	return frame("AiEngaged", WireBuilder().u32(id).u8(engaged));
}

ZoneFrame ZoneFrames::updateAiLevel(uint32_t const id, uint32_t const level, float const value)
{
	return frame("UpdateAiLevel", WireBuilder().u32(id).u32(level).f32(value));
}

ZoneFrame ZoneFrames::debugAiBehavior(uint32_t const id, uint16_t const count, std::string const & drawables)
{
	// The count is written as given, not derived from the drawables, which follow raw to the end
	// of the payload.
	return frame("DebugAiBehavior", WireBuilder().u32(id).u16(count).raw(drawables));
}

ZoneFrame ZoneFrames::motion(char const * const wireName, uint32_t const id, float const x, float const z, uint16_t const facingX, uint16_t const facingZ)
{
	// The position is given as x and z only, and the facing as two 16-bit values.
	return frame(wireName, WireBuilder().u32(id).f32(x).f32(z).u16(facingX).u16(facingZ));
}

ZoneFrame ZoneFrames::motionComplex(uint32_t const id, Points const & path, uint16_t const facingX, uint16_t const facingZ)
{
	WireBuilder bytes;
	// The point count takes 16 bits, each point is x then z, and the facing comes after the path.
	bytes.u32(id).u16(static_cast<uint16_t>(path.size()));
	for (std::pair<float, float> const & point : path)
		bytes.f32(point.first).f32(point.second);
	return frame("MotionComplex", bytes.u16(facingX).u16(facingZ));
}

ZoneFrame ZoneFrames::moveTo(uint32_t const id, uint32_t const targetId, std::string const & hardpoint, float const x, float const y, float const z, uint32_t const packedRotation, float const speed, uint32_t const arrivalEffect, uint32_t const targetArrivalEffect, float const holdSeconds)
{
	// Field order: ids, the hardpoint string, position, packed rotation, speed, both arrival
	// effects, then the hold time.
	return frame("MoveTo", WireBuilder().u32(id).u32(targetId).str(hardpoint).f32(x).f32(y).f32(z).u32(packedRotation).f32(speed).u32(arrivalEffect).u32(targetArrivalEffect).f32(holdSeconds));
}

ZoneFrame ZoneFrames::freeze(uint32_t const id, float const x, float const z, float const facingX, float const facingZ, float const velocityX, float const velocityY, float const velocityZ)
{
	return frame("Freeze", WireBuilder().u32(id).f32(x).f32(z).f32(facingX).f32(facingZ).f32(velocityX).f32(velocityY).f32(velocityZ));
}

ZoneFrame ZoneFrames::addExternalVelocity(uint32_t const id, float const velocityX, float const velocityY, float const velocityZ, float const facingX, float const facingY, float const facingZ)
{
	return frame("AddExternalVelocity", WireBuilder().u32(id).f32(velocityX).f32(velocityY).f32(velocityZ).f32(facingX).f32(facingY).f32(facingZ));
}

ZoneFrame ZoneFrames::debugMotion(uint32_t const id, float const x, float const y, float const z, uint32_t const packedRotation, Points const & path)
{
	WireBuilder bytes;
	// Unlike motionComplex, the path count here is 32 bits and follows the position and the packed
	// rotation.
	bytes.u32(id).f32(x).f32(y).f32(z).u32(packedRotation).u32(static_cast<uint32_t>(path.size()));
	for (std::pair<float, float> const & point : path)
		bytes.f32(point.first).f32(point.second);
	return frame("DebugMotion", bytes);
}

ZoneFrame ZoneFrames::questAvailability(std::vector<uint32_t> const & questIds, uint32_t const furtherQuestId)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(questIds.size()));
	for (uint32_t const id : questIds)
		bytes.u32(id);
	// The further quest id comes after the list.
	return frame("QuestAvailability", bytes.u32(furtherQuestId));
}

ZoneFrame ZoneFrames::questOffer(uint32_t const providerId, uint32_t const questId, uint32_t const iconId, std::string const & providerName)
{
	return frame("QuestOffer", WireBuilder().u32(providerId).u32(questId).u32(iconId).str(providerName));
}

ZoneFrame ZoneFrames::questCompletionOffer(uint32_t const questId, uint32_t const iconId, std::string const & providerName)
{
	return frame("QuestCompletionOffer", WireBuilder().u32(questId).u32(iconId).str(providerName));
}

ZoneFrame ZoneFrames::questGrant(uint32_t const providerId, uint32_t const questerId, uint32_t const questId)
{
	return frame("QuestGrant", WireBuilder().u32(providerId).u32(questerId).u32(questId));
}

ZoneFrame ZoneFrames::questComplete(uint32_t const providerId, uint32_t const questerId, uint32_t const questId, uint32_t const rewardChoice)
{
	return frame("QuestComplete", WireBuilder().u32(providerId).u32(questerId).u32(questId).u32(rewardChoice));
}

ZoneFrame ZoneFrames::completedQuestsResponse(uint32_t const id, std::vector<std::pair<uint32_t, uint16_t>> const & counts)
{
	WireBuilder bytes;
	bytes.u32(id).u16(static_cast<uint16_t>(counts.size()));
	// Each count is a 32-bit id followed by a 16-bit number.
	for (auto const & count : counts)
		bytes.u32(count.first).u16(count.second);
	return frame("CompletedQuestsResponse", bytes);
}

ZoneFrame ZoneFrames::missionProgress(uint32_t const missionCrc, int32_t const iterationsCompleted, uint32_t const state, int32_t const iterationChoice, int64_t const elapsedSeconds, uint32_t const lootItemCrc)
{
	// The elapsed seconds take 64 bits between the iteration choice and the loot item CRC.
	return frame("MissionProgress", WireBuilder().u32(missionCrc).u32(static_cast<uint32_t>(iterationsCompleted)).u32(state).u32(static_cast<uint32_t>(iterationChoice))
		.u64(static_cast<uint64_t>(elapsedSeconds)).u32(lootItemCrc));
}

ZoneFrame ZoneFrames::dungeonAccessDataResponse(std::vector<DungeonAccess> const & entries)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(entries.size()));
	for (DungeonAccess const & entry : entries)
		pairs(bytes.u32(entry.dungeonId).u32(entry.noticeId), entry.placeholders);
	return frame("DungeonAccessDataResponse", bytes);
}

ZoneFrame ZoneFrames::conversationNpcRequest(uint32_t const npcId, int32_t const requestId, std::vector<int32_t> const & responseIds)
{
	WireBuilder bytes;
	bytes.u32(npcId).u32(static_cast<uint32_t>(requestId)).u16(static_cast<uint16_t>(responseIds.size()));
	for (int32_t const id : responseIds)
		bytes.u32(static_cast<uint32_t>(id));
	return frame("ConversationNpcRequestMessage", bytes);
}

ZoneFrame ZoneFrames::useObject(char const * const wireName, uint32_t const userId, uint32_t const usableId, uint32_t const objectTemplateCrc, int32_t const conditionIndex)
{
	// A negative condition index keeps its bits in the 32-bit field.
	return frame(wireName, WireBuilder().u32(userId).u32(usableId).u32(objectTemplateCrc).u32(static_cast<uint32_t>(conditionIndex)));
}

ZoneFrame ZoneFrames::inAppPurchasePrecheckResponse(std::string const & token, std::string const & text)
{
	// The token is written raw with no length, so its size fixes where the text begins.
	return frame("InAppPurchasePrecheckResponse", WireBuilder().raw(token).str(text));
}

ZoneFrame ZoneFrames::inAppPurchaseResponse(uint32_t const storeId, std::string const & transactionId, bool const success)
{
	return frame("InAppPurchaseResponse", WireBuilder().u32(storeId).str(transactionId).u8(success ? 1 : 0));
}

ZoneFrame ZoneFrames::itemPurchaseResponse(bool const success)
{
	return frame("ItemPurchaseResponse", WireBuilder().u8(success ? 1 : 0));
}

ZoneFrame ZoneFrames::showStatusWindow(std::string const & page, std::string const & subPage, uint32_t const objectTemplateCrc, uint32_t const value)
{
	return frame("ShowStatusWindow", WireBuilder().str(page).str(subPage).u32(objectTemplateCrc).u32(value));
}

// ======================================================================

TestZoneServer::TestZoneServer(RsaTestKeyPair const & keys) :
	m_keys(keys)
{
}

TestZoneServer::~TestZoneServer() = default;

uint16_t TestZoneServer::getPort() const
{
	return m_listener.getPort();
}

bool TestZoneServer::acceptClient(Step const & step)
{
	// Accepts without calling the step; when the accept fails, m_peer is left empty.
	m_peer = m_listener.accept();
	if (!m_peer)
		return false;
	// The client sends it in the update that sees the connection come up.
	WireFrame request;
	bool received = false;
	// Waits for the first frame only. received latches true, so later polls read no more frames.
	pumpUntil([&] { return received = received || m_peer->receiveFrame(request, 0); }, step);
	// The first frame must be a clock request. Any other frame is consumed and the accept fails,
	// though m_peer stays set.
	if (!received || request.type != cms_clockRequest)
		return false;
	// The request's first 32-bit field is recorded, so a test can echo it with clockAnswer.
	m_clockRequestTimes.push_back(WireParser(request.payload).u32());
	return true;
}

bool TestZoneServer::receiveFrame(WireFrame & frame, Step const & step)
{
	if (!m_peer)
		return false;
	bool received = false;
	pumpUntil([&] {
		while (!received && m_peer->receiveFrame(frame, 0))
		{
			// Clock requests are consumed here and only their time is kept; no bytes are logged.
			received = frame.type != cms_clockRequest;
			if (!received)
				m_clockRequestTimes.push_back(WireParser(frame.payload).u32());
		}
		return received;
	}, step);
	return received;
}

bool TestZoneServer::receiveZoneLogin(ZoneLogin & login, Step const & step)
{
	WireFrame frame;
	std::string plain;
	// The whole payload is decrypted with the test key pair before any field is read.
	if (!receiveFrame(frame, step) || frame.type != wireTypeId("ZoneServiceLogin") || !m_keys.decrypt(frame.payload, plain))
		return false;
	WireParser fields(plain);
	login.installId = fields.u32();
	login.deviceId = fields.str();
	login.firstIdentifier = fields.raw(cms_idSize);
	login.secondIdentifier = fields.raw(cms_idSize);
	// The install id, the device id string and two 16-byte ids; any bytes left over fail the
	// login.
	return fields.ok() && fields.remaining() == 0;
}

bool TestZoneServer::send(ZoneFrame const & frame)
{
	// False without a client. The wire name is turned into its type id only here.
	return m_peer && m_peer->sendFrame(wireTypeId(frame.wireName), frame.payload);
}

std::string TestZoneServer::encode(std::vector<ZoneFrame> const & frames)
{
	std::string bytes;
	for (ZoneFrame const & frame : frames)
		bytes += encodeWireFrame(wireTypeId(frame.wireName), frame.payload);
	return bytes;
}

std::vector<uint32_t> const & TestZoneServer::getClockRequestTimes() const
{
	return m_clockRequestTimes;
}

LoopbackPeer & TestZoneServer::getPeer()
{
	// m_peer is dereferenced without a check, so a client must have been accepted first.
	return *m_peer;
}

// ----------------------------------------------------------------------

ZoneFrame ZoneFrames::friendListBegin()
{
	return frame("FriendListBegin", WireBuilder());
}

ZoneFrame ZoneFrames::friendList(std::vector<FriendEntry> const & entries)
{
	WireBuilder bytes;
	bytes.u16(static_cast<uint16_t>(entries.size()));
	for (FriendEntry const & entry : entries)
		bytes.raw(entry.id).str(entry.name).u8(entry.classIndex).u8(entry.level).u8(entry.pending ? 1 : 0);
	return frame("FriendList", bytes);
}

ZoneFrame ZoneFrames::friendListEnd()
{
	return frame("FriendListEnd", WireBuilder());
}

ZoneFrame ZoneFrames::friendStatus(uint32_t const nameCrc, bool const online, uint32_t const dungeonId, uint32_t const missionId, std::string const & instanceId, bool const hasPassword, uint8_t const level, bool const openToAll)
{
	WireBuilder bytes;
	// After the name CRC and the online byte come the same game fields as a joinable dungeon's
	// first line, minus the name.
	bytes.u32(nameCrc).u8(online ? 1 : 0).u32(dungeonId).u32(missionId).raw(instanceId).u8(hasPassword ? 1 : 0).u8(level).u8(openToAll ? 1 : 0);
	return frame("FriendStatus", bytes);
}

ZoneFrame ZoneFrames::guildAddInvite(std::string const & guildName)
{
	return frame("GuildAddInvite", WireBuilder().str(guildName));
}

ZoneFrame ZoneFrames::dailyRewardData(bool const available, uint32_t const consecutiveRewards, uint64_t const nextRewardSeconds)
{
	// An availability byte, the consecutive count, then the seconds to the next reward in 64 bits.
	return frame("DailyRewardDataMessage", WireBuilder().u8(available ? 1 : 0).u32(consecutiveRewards).u64(nextRewardSeconds));
}

ZoneFrame ZoneFrames::dailyRewardGranted(bool const pinched, uint32_t const cash)
{
	return frame("DailyRewardGrantedMessage", WireBuilder().u8(pinched ? 1 : 0).u32(cash));
}

ZoneFrame ZoneFrames::tell(std::string const & from, uint32_t const fromColor, std::string const & message)
{
	// The sender, the sender's color, then the text.
	return frame("Tell", WireBuilder().str(from).u32(fromColor).str(message));
}

ZoneFrame ZoneFrames::chatMuted(float const seconds)
{
	return frame("ChatMuted", WireBuilder().f32(seconds));
}

ZoneFrame ZoneFrames::tradeRequest(uint32_t const requesterId)
{
	// As in tradeBegin, a 32-bit zero follows the id.
	return frame("TradeRequest", WireBuilder().u32(requesterId).u32(0));
}
