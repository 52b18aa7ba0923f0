/*
 * Checks that DynamicData::Snapshot reads a snapshot data file of avatar records and gives each
 * avatar a random timer. As alter advances time, each avatar is added to the world through an
 * ObjectNotification and later removed. The local helper snapshotFile builds the file tree these
 * tests write and read. The tests cover the 5 to 30 second intervals, the display equipment, a
 * rebuild when setSnapshot is called again, empty, missing and refused file names, and seed
 * corpora for the fuzz targets.
 */
#include "SessionFixture.h"

#include "shared/message/BufferedMessageWriter.h"

#include "shared/game/DynamicData_Snapshot.h"
#include "shared/guild/GuildRosterMessages.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/message/CharacterMessages.h"
#include "shared/motion/MotionProperty.h"
#include "shared/object/ObjectNotification.h"
#include "shared/random/Random.h"

#include "testSupport/FuzzFrameFeeder.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

using namespace SessionTestKitNamespace;

namespace SnapshotTestNamespace
{
	// Counts the avatars that enter and leave the graphics world through it.
	class CountingNotification : public ObjectNotification
	{
	public:
		// present goes up on each add and down on each removal, so it holds how many avatars are
		// in the world right now.
		void addedToWorld(std::shared_ptr<Object> const &) override { ++present; }
		void removedFromWorld(std::shared_ptr<Object> const &) override { --present; }
		int present = 0;
	};

	// One avatar record as snapshotFile writes it; items may repeat.
	struct Avatar
	{
		// Written as the first string of the avatar's chunk.
		char const * objectTemplate;
		Vector position;
		std::vector<char const *> items;
	};

	// Form "SNAP" > form "0000" > one chunk "PLYR" per avatar: template, twelve floats, items.
	std::string snapshotFile(std::vector<Avatar> const & avatars)
	{
		// Each end() closes the innermost open form or chunk, so the nesting follows the order of
		// the calls.
		DataFileBuilder tree;
		tree.form("SNAP").form("0000");
		for (Avatar const & avatar : avatars)
		{
			tree.chunk("PLYR").str(avatar.objectTemplate);
			tree.f32(avatar.position.x).f32(avatar.position.y).f32(avatar.position.z);
			// After the three position floats come nine more, laid out as an identity 3x3
			// rotation; that makes the twelve floats, and the test expects the resulting
			// transform's position to equal the given vector.
			for (float const value : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f})
				tree.f32(value);
			// No item count is written, so the item names run on to the end of the chunk.
			for (char const * const item : avatar.items)
				tree.str(item);
			// Closes this avatar's PLYR chunk before the next one is opened.
			tree.end();
		}
		// Closes "0000" and then "SNAP", so the tree is complete before toIff serializes it.
		tree.end().end();
		return tree.toIff();
	}
}

using namespace SnapshotTestNamespace;

TEST_F(SessionFixture, snapshotAvatarsComeAndGoAfterTheirIntervals)
{
	// The hat is listed twice, so the display equipment is checked against a duplicate name.
	m_data.writeFile("snapshot/busy.snp", snapshotFile({
		{"object/dressed.obt", Vector(5.0f, 0.0f, -3.0f), {"item/hat.itm", "item/boots.itm", "item/hat.itm"}},
		{"object/plain.obt", Vector(1.0f, 1.0f, 1.0f), {}},
	}));
	writeItemTemplate(m_data, "item/hat.itm", "Hat");
	writeItemTemplate(m_data, "item/boots.itm", "Boots");
	// A fixed seed makes the random intervals the same on every run.
	Random::setSeed(1234);
	CountingNotification graphics;
	DynamicData::Snapshot snapshot(graphics, CrcString("snapshot/busy.snp"));
	std::vector<DynamicData::Snapshot::Entry> const & entries = snapshot.getEntries();
	ASSERT_EQ(entries.size(), 2u);
	EXPECT_EQ(entries[0].objectTemplateName, CrcString("object/dressed.obt"));
	EXPECT_EQ(entries[0].itemNames.size(), 3u);
	EXPECT_EQ(entries[0].transform.getPosition(), Vector(5.0f, 0.0f, -3.0f));
	for (DynamicData::Snapshot::Entry const & entry : entries)
	{
		// Every interval drawn on loading falls between 5 and 30 seconds.
		EXPECT_GE(entry.timer.getExpireTime(), 5.0f);
		EXPECT_LE(entry.timer.getExpireTime(), 30.0f);
		// No avatar object exists until its first interval has passed.
		EXPECT_FALSE(entry.object);
	}

	// The dressed avatar appears after its first interval, standing still and dressed once
	// with each item.
	float const first = entries[0].timer.getExpireTime();
	float const other = entries[1].timer.getExpireTime();
	// Half a second before the earlier timer, so nothing can appear yet; with first 12 and other
	// 8, step is 7.5, and the next call advances 4.5 more, reaching exactly 12.
	float const step = std::min(first, other) - 0.5f;
	snapshot.alter(step);
	EXPECT_EQ(graphics.present, 0);
	// The total elapsed time now equals first, so entry 0's timer is due.
	snapshot.alter(first - step);
	std::shared_ptr<Object> const avatar = entries[0].object;
	ASSERT_TRUE(avatar);
	EXPECT_TRUE(avatar->isInWorld());
	// The avatar has an inventory but no motion property, so it stands where the file placed it.
	EXPECT_FALSE(avatar->getProperty(MotionProperty::getClassPropertyId()));
	EXPECT_TRUE(avatar->getProperty(InventoryProperty::getClassPropertyId()));
	EXPECT_EQ(avatar->getPosition_w(), Vector(5.0f, 0.0f, -3.0f));
	ClientInventoryProperty const * const inventory = ClientInventoryProperty::find(*avatar);
	ASSERT_TRUE(inventory);
	EXPECT_TRUE(inventory->isDisplay());
	// A set is used, so the check is on which item templates are displayed, not on how often each
	// one appears.
	std::set<std::string> dressed;
	for (std::shared_ptr<ItemTemplate const> const & item : inventory->getDisplayEquipment())
		dressed.insert(item->getResourceName().getStdString());
	EXPECT_EQ(dressed, (std::set<std::string>{"item/boots.itm", "item/hat.itm"}));
	EXPECT_EQ(avatar->getNetworkId(), 0);

	// It vanishes after its next interval.
	float const next = entries[0].timer.getExpireTime();
	EXPECT_GE(next, 5.0f);
	EXPECT_LE(next, 30.0f);
	// Forty one-second steps go past the 30-second maximum; the loop stops as soon as the avatar
	// has gone.
	for (int i = 0; i < 40 && entries[0].object; ++i)
		snapshot.alter(1.0f);
	EXPECT_FALSE(entries[0].object);
	EXPECT_FALSE(avatar->isInWorld());
	// A full appear-and-vanish cycle must log no warnings.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(SessionFixture, settingASnapshotAgainRebuildsItAndAnEmptyNameDropsIt)
{
	m_data.writeFile("snapshot/one.snp", snapshotFile({{"object/plain.obt", Vector(), {}}}));
	// The fixture's dynamic data model, which owns the snapshot that setSnapshot builds.
	TestDynamicData & model = makeModel();
	model.setSnapshot(CrcString("snapshot/one.snp"));
	DynamicData::Snapshot const * const first = model.getSnapshot();
	ASSERT_TRUE(first);
	ASSERT_EQ(first->getEntries().size(), 1u);
	// Bring the avatar in by hand: the world update that drives snapshots comes later.
	const_cast<DynamicData::Snapshot *>(first)->alter(31.0f);
	std::shared_ptr<Object> const avatar = first->getEntries()[0].object;
	ASSERT_TRUE(avatar);
	EXPECT_TRUE(avatar->isInWorld());

	// Setting the same name again still rebuilds: the old avatar leaves the world and the new
	// entry has no object yet.
	model.setSnapshot(CrcString("snapshot/one.snp"));
	ASSERT_TRUE(model.getSnapshot());
	EXPECT_FALSE(avatar->isInWorld());
	EXPECT_FALSE(model.getSnapshot()->getEntries()[0].object);

	// An empty name clears the snapshot and leaves none.
	model.setSnapshot(CrcString());
	EXPECT_FALSE(model.getSnapshot());
}

TEST_F(SessionFixture, snapshotFilesThatHoldNothingGiveNothing)
{
	CountingNotification graphics;

	// No avatar chunk.
	m_data.writeFile("snapshot/empty.snp", snapshotFile({}));
	DynamicData::Snapshot empty(graphics, CrcString("snapshot/empty.snp"));
	EXPECT_TRUE(empty.getEntries().empty());
	// Even past every possible interval, an empty snapshot adds nothing to the world.
	empty.alter(100.0f);
	EXPECT_EQ(graphics.present, 0);
	EXPECT_TRUE(m_errors.warnings().empty());

	// A mistyped name: an empty snapshot with a warning, not a fatal report.
	DynamicData::Snapshot missing(graphics, CrcString("snapshot/nosuch.snp"));
	EXPECT_TRUE(missing.getEntries().empty());
	EXPECT_TRUE(m_errors.hasWarningContaining("snapshot/nosuch.snp"));

	// Names that leave the data directories are refused before any file is opened.
	m_data.writeFile("outside.snp", snapshotFile({{"object/plain.obt", Vector(), {}}}));
	// A parent step at the start, a parent step after a valid directory, and an absolute path.
	for (char const * const name : {"../outside.snp", "snapshot/../../outside.snp", "/etc/passwd"})
	{
		SCOPED_TRACE(name);
		// Warnings are counted before each name, so each name has to add one of its own.
		size_t const warnings = m_errors.warnings().size();
		DynamicData::Snapshot refused(graphics, CrcString(name));
		EXPECT_TRUE(refused.getEntries().empty());
		EXPECT_GT(m_errors.warnings().size(), warnings);
		EXPECT_TRUE(m_errors.hasWarningContaining("refusing the file name"));
	}
}

// Writes the seed corpora of the session fuzz targets into the directory named by
// QM_WRITE_SESSION_CORPUS. Run by hand when the layouts change.
TEST(SessionCorpus, writeFuzzCorpora)
{
	// Normal runs skip this test; it only writes files when the variable names a directory.
	char const * const directory = std::getenv("QM_WRITE_SESSION_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SESSION_CORPUS not set";
	// Binary mode writes the bytes unchanged; std::ofstream does not create directories, so the
	// corpus subdirectories must already exist.
	auto write = [&](std::string const & name, std::string const & bytes) {
		std::ofstream(std::string(directory) + "/" + name, std::ios::binary) << bytes;
	};

	// One avatar with a repeated item and one with no items.
	write("SnapshotFileFuzz_corpus/two-avatars", snapshotFile({{"object/dressed.obt", Vector(1.0f, 2.0f, 3.0f), {"item/a.itm", "item/a.itm"}}, {"object/none.obt", Vector(), {}}}));
	write("SnapshotFileFuzz_corpus/no-avatars", snapshotFile({}));

	// Each frame is the payload length, then the wire type id, then the payload.
	auto frame = [](char const * const wireName, std::string const & payload) {
		return WireBuilder().u32(static_cast<uint32>(payload.size())).u32(wireTypeId(wireName)).raw(payload).bytes();
	};
	auto create = [&](uint32 const id, char const * const templateName, std::string const & baselines) {
		return frame("CreateObject", SessionFixture::createPayload(id, templateName, Vector(1.0f, 0.0f, 2.0f), baselines));
	};
	// The signed delay is cast to uint32 and written as four bytes.
	auto destroy = [&](uint32 const id, int32 const delay) {
		return frame("DestroyObject", WireBuilder().u32(id).u32(static_cast<uint32>(delay)).bytes());
	};
	// Every session corpus starts with the feeder's seed prefix.
	std::string const prefix = FuzzFrameFeeder::getSeedPrefix();
	// Twelve zero bytes, used as the baselines for non-player objects.
	std::string const twelve(12, '\0');
	// The player's block with PlayerBaselines' values, then 0 for the moving and
	// intended-for-player properties.
	std::string const avatar = SessionTestKitNamespace::playerBaselinesFor({"MOTN", "IFPL"});
	// Three objects are created and then destroyed in a different order, the player last.
	write("SessionMessagesFuzz_corpus/create-player-and-creatures", prefix + create(1, "object/avatar.obt", avatar) + create(2, "object/creature.obt", twelve) + create(3, "object/dying.obt", twelve) + destroy(2, 1) + destroy(3, 1) + destroy(1, 1));
	// Ids are created twice, one of them the player's, and one id is destroyed twice.
	write("SessionMessagesFuzz_corpus/duplicate-ids", prefix + create(7, "object/creature.obt", twelve) + create(7, "object/plain.obt", "") + create(1, "object/avatar.obt", avatar) + create(1, "object/avatar.obt", avatar) + destroy(7, 0) + destroy(7, 0));
	// Destroys ids that were never created, including 0 and the largest uint32, then creates id 0.
	write("SessionMessagesFuzz_corpus/destroy-unknown-ids", prefix + destroy(5, 0) + destroy(0, 1) + destroy(0xFFFFFFFFu, 1) + create(0, "object/plain.obt", ""));
	// Baselines of two bytes where twelve are used elsewhere, plus a template name that no other
	// file uses.
	write("SessionMessagesFuzz_corpus/short-baselines", prefix + create(4, "object/creature.obt", "\x01\x02") + create(9, "object/unknown.obt", twelve) + destroy(4, 1));

	// Serializes the message with its own pack into a buffer and frames the bytes under the given
	// wire name.
	auto packed = [&](char const * const wireName, MessageBase const & message) {
		BufferedMessageWriter writer;
		message.pack(writer);
		return frame(wireName, std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()));
	};
	// A frame whose payload is a single u32.
	auto flag = [&](char const * const wireName, uint32 const value) { return frame(wireName, WireBuilder().u32(value).bytes()); };
	UniqueId const instance = UniqueId::create();
	// The fuzz target's table gives the crypt a dungeon type outside the camera table.
	std::string const setup = packed("ZoneSetup", ZoneSetupMessage(Crc::calculate("dungeon/crypt.dng"), 1, instance, true, 0, {9, 4, 4, 1}, 0, false));
	// Flags are added out of order, one is removed twice over, and one that was never added is
	// removed.
	write("SessionMessagesFuzz_corpus/zone-flags-unsorted-and-doubled", prefix + create(3, "object/creature.obt", twelve) + setup + create(1, "object/avatar.obt", avatar) + flag("AddZoneFlag", 2) + flag("AddZoneFlag", 4) + flag("RemoveZoneFlag", 4) + flag("RemoveZoneFlag", 7));
	// The score keys include one with markup and placeholders, and one score is negative.
	MessageMap const scores = {{CrcString("red"), 3}, {CrcString("blue"), 3}, {CrcString("{#ffffff}%s%n"), -1}};
	// Zone status, then completion, then a second ZoneSetup, then the first setup again.
	write("SessionMessagesFuzz_corpus/zone-status-and-completion", prefix + setup + packed("ZoneStatus", ZoneStatusMessage(2, scores, {})) + frame("ZoneCompleted", "") + packed("ZoneSetup", ZoneSetupMessage(0, 2, instance, false, 0, {}, 0, true)) + setup);

	// Names that carry markup and placeholders, ranks outside the table, a member who comes
	// online in another rank and one who leaves.
	UniqueId const guild = UniqueId::create();
	UniqueId const ann = UniqueId::create();
	UniqueId const bob = UniqueId::create();
	std::vector<CharacterListEntry> const characters = {CharacterListEntry(ann, CrcString("object/warrior.obt"), "Ann{#ff0000}", 12, 300), CharacterListEntry(bob, CrcString("object/unknown.obt"), "%FROM%", 0xFFFFFFFFu, 0)};
	GameInstanceInfo const inGame(static_cast<int32>(Crc::calculate("dungeon/crypt.dng")), 0, instance, true, 255, false);
	std::vector<GuildMember> const members = {
		GuildMember(ann, "Ann{#ff0000}", 1, 12, 0, true, inGame),
		GuildMember(bob, "%FROM%", 2, 255, -1, false, GameInstanceInfo()),
		GuildMember(UniqueId::create(), "Zed", 0, 1, 7, true, GameInstanceInfo()),
		GuildMember(UniqueId::create(), "Amy", 3, 30, 2, false, GameInstanceInfo())};
	// The roster arrives in two segments between begin and end, followed by status updates for a
	// member changing rank and a member leaving.
	write("SessionMessagesFuzz_corpus/characters-and-guild-roster", prefix + packed("CharacterList", CharacterListMessage(2, bob, characters))
		+ packed("GuildRosterBegin", GuildRosterBeginMessage(guild)) + packed("GuildRosterSegment", GuildRosterSegmentMessage(guild, {members[0], members[1]}))
		+ packed("GuildRosterSegment", GuildRosterSegmentMessage(guild, {members[2], members[3]})) + packed("GuildRosterEnd", GuildRosterEndMessage(guild))
		+ packed("GuildMemberStatus", GuildMemberStatusMessage(guild, GuildMember(bob, "%FROM%", 2, 255, 1, true, inGame), 0))
		+ packed("GuildMemberStatus", GuildMemberStatusMessage(guild, members[2], -1)));
}
