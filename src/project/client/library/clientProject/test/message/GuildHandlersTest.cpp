// The guild handlers end to end: invitations, guild names and ranks of characters and the
// roster of the player's guild, from frames written by hand by the test zone server to a live
// session model; each row names the events then fired on the characters and the session, in
// order, and every store made on a character's player property.
#include "SocialHandlersTestText.h"

#include "shared/guild/GuildMember.h"

#include <string>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	// Renders a member as id, name, class/level, rank, online state and instance, in that order;
	// the roster rows' expected strings such as "id41 Ann 3/250 rank 1 online (...)" are built
	// from this format, so any change here must be matched in every expectation that names a
	// member.
	inline std::string text(GuildMember const & value)
	{
		// The rank printed is the one the member holds after the handler stored it, not the one on
		// the wire: Ann is sent with rank 7 and prints "rank 1", and Bo is sent with 0xFFFFFFFF
		// and prints "rank -1".
		return text(value.getId()) + " " + value.getName() + " " + std::to_string(value.getClass()) + "/" + std::to_string(value.getLevel()) + " rank " + std::to_string(value.getRank())
			+ (value.isOnline() ? " online " : " offline ") + text(value.getInstance());
	}

	// Joins members with commas inside brackets, so an empty roster segment prints "[]", as the
	// rows for an empty segment expect.
	inline std::string text(std::vector<GuildMember> const & values)
	{
		std::string result = "[";
		// The comma goes before every entry but the first, so a single member prints with no
		// separator at all.
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + text(values[i]);
		return result + "]";
	}
}

#include "PlayerHandlersTestKit.h"

#include "shared/guild/GuildRank.h"
#include "shared/player/PlayerProperty.h"

using namespace PlayerHandlersTestKitNamespace;

namespace GuildHandlersTestNamespace
{
	// The selected character's id, which the session model takes as its guild's.
	unsigned char const cs_guild = 0x30;
	// A guild id other than the selected character's, used to show that roster frames for another
	// guild still fire their events on the session while leaving the model's roster untouched.
	unsigned char const cs_otherGuild = 0x31;

	// The payload is the object's network id as u32, the guild name, then the rank as u32; id 9 is
	// the player, 10 another character, 11 a creature, and any other id is unknown to the session.
	ZoneFrame guildName(uint32_t const id, std::string const & name, uint32_t const rank)
	{
		return ZoneFrame{"GuildName", WireBuilder().u32(id).str(name).u32(rank).bytes()};
	}

	// The same id and rank as a name frame but with no name; the rows show it stores the rank
	// without firing any event.
	ZoneFrame guildSetRank(uint32_t const id, uint32_t const rank)
	{
		return ZoneFrame{"GuildSetRank", WireBuilder().u32(id).u32(rank).bytes()};
	}

	// An invitation carries only the guild's name, and no object id.
	ZoneFrame guildAddInvite(std::string const & name)
	{
		return ZoneFrame{"GuildAddInvite", WireBuilder().str(name).bytes()};
	}

	// Begin, End and Clear carry only the guild's id, so one helper builds all three from the wire
	// name.
	ZoneFrame roster(char const * const wireName, unsigned char const guild)
	{
		return ZoneFrame{wireName, ZoneFrames::makeId(guild)};
	}

	// One member as the roster carries it: id, name, class, then level, the rank as uint32,
	// online, and the 27 bytes of the game the member is in.
	std::string member(unsigned char const id, std::string const & name, uint8_t const characterClass, uint8_t const level, uint32_t const rank, bool const online)
	{
		// The instance bytes take the member's own id, so the decoded instance compares equal to a
		// GameInstanceInfo built from getId(), as the roster assertions check.
		return WireBuilder().raw(ZoneFrames::makeId(id)).str(name).u8(characterClass).u8(level).u32(rank).u8(online ? 1 : 0)
			.raw(SocialHandlersTestText::instanceBytes(-3, id, true, 42, false)).bytes();
	}

	// A segment is the guild id, a u16 member count, then the members' bytes back to back; an
	// empty list writes count 0 and still fires a segment event with "[]".
	ZoneFrame segment(unsigned char const guild, std::vector<std::string> const & members)
	{
		WireBuilder builder;
		builder.raw(ZoneFrames::makeId(guild)).u16(static_cast<uint16_t>(members.size()));
		for (std::string const & entry : members)
			builder.raw(entry);
		return ZoneFrame{"GuildRosterSegment", builder.bytes()};
	}

	// Ranks leader (0, sort 0), member (1, sort 2) and officer (2, sort 1): the lowest is member.
	class GuildHandlersFixture :
		public PlayerHandlersFixture,
		public PlayerProperty::Implementation
	{
	protected:
		// Writes the rank table before the base set-up and GuildRank::install so the install can
		// read it; rank 7 or 9 is past the table and maps to 1, the member rank, because its sort
		// value 2 is the lowest.
		void SetUp() override
		{
			m_data.writeFile(GuildRank::cms_fileName, "name\tpersistence\tsort\tpromote\tdemote\ttransfer\tinvite\tkick\tc8\tc9\tc10\tc11\n"
				"leader\t0\t0\t1\t1\t1\t1\t1\t0\t0\t0\t0\n"
				"member\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
				"officer\t2\t1\t1\t1\t0\t0\t1\t0\t0\t0\t0\n");
			PlayerHandlersFixture::SetUp();
			GuildRank::install();
			runProjectInitializeChain();
			// The fixture becomes the player property's implementation, so every setGuildName and
			// setGuildRank lands in m_log between the events; TearDown installs nullptr so no test
			// leaves this fixture installed.
			PlayerProperty::install(this);
			listenGuild(*m_session, "session");
		}

		void TearDown() override
		{
			PlayerProperty::install(nullptr);
			PlayerHandlersFixture::TearDown();
		}

		// Subscribes one logging listener per guild event on the owner; each fired event is logged
		// as "label:EventName(args)", so the session and each object's network id can be told
		// apart in a row.
		void listenGuild(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(GuildAddInviteEvent::get(), "GuildAddInviteEvent", owner, label, m_log));
			to.push_back(listen(GuildStatusUpdateEvent::get(), "GuildStatusUpdateEvent", owner, label, m_log));
			to.push_back(listen(GuildMemberStatusEvent::get(), "GuildMemberStatusEvent", owner, label, m_log));
			to.push_back(listen(GuildRosterBeginEvent::get(), "GuildRosterBeginEvent", owner, label, m_log));
			to.push_back(listen(GuildRosterSegmentEvent::get(), "GuildRosterSegmentEvent", owner, label, m_log));
			to.push_back(listen(GuildRosterEndEvent::get(), "GuildRosterEndEvent", owner, label, m_log));
			to.push_back(listen(GuildRosterClearEvent::get(), "GuildRosterClearEvent", owner, label, m_log));
		}

		// The player (9), another character (10) and a creature (11), which has no player
		// property; the session's selected character names its guild.
		void makeGuildObjects(bool const withPlayer)
		{
			// Without the player, object 9 is not made, which is how the second test shows an
			// invitation reaching the session alone.
			makeObjects(withPlayer);
			for (std::shared_ptr<Object> const & object : m_objects)
				listenGuild(*object, std::to_string(object->getNetworkId()));
			// The character list with a single entry of id cs_guild selects that character, so
			// roster frames for 0x30 fill the model while those for 0x31 only fire.
			exchange({ZoneFrames::characterList(1, ZoneFrames::makeId(cs_guild), {})});
		}

		// Logged rather than stored so the rows can check that the name and rank are set before
		// GuildStatusUpdateEvent fires, as "10:setGuildName(Owls)", "10:setGuildRank(2)" then the
		// event show.
		void setGuildName(Property & property, std::string const & name) override
		{
			m_log.push_back(std::to_string(property.getOwner().getNetworkId()) + ":setGuildName(" + name + ")");
		}

		void setGuildRank(Property & property, int32 const rank) override
		{
			m_log.push_back(std::to_string(property.getOwner().getNetworkId()) + ":setGuildRank(" + std::to_string(rank) + ")");
		}
	};
}

using namespace GuildHandlersTestNamespace;

// ======================================================================

TEST_F(GuildHandlersFixture, aCharactersGuildNameAndRankAreStoredOnItsPropertyAndToldToItAlone)
{
	makeGuildObjects(true);
	std::vector<Row> const rows = {
		{"another player's character", {guildName(10, "Owls", 2)}, {"10:setGuildName(Owls)", "10:setGuildRank(2)", "10:GuildStatusUpdateEvent(Owls,2)"}},
		{"a rank past the table is the lowest; no rank stays none", {guildName(9, "Owls", 7), guildName(9, "", 0xFFFFFFFFu)},
			{"9:setGuildName(Owls)", "9:setGuildRank(1)", "9:GuildStatusUpdateEvent(Owls,1)", "9:setGuildName()", "9:setGuildRank(-1)", "9:GuildStatusUpdateEvent(,-1)"}},
		{"a creature without the property, and an unknown object, are dropped", {guildName(11, "Owls", 0), guildName(77, "Owls", 0), guildSetRank(11, 0), guildSetRank(77, 0)}, {}},
		{"a new rank alone is stored and told to nobody", {guildSetRank(10, 0), guildSetRank(10, 9)}, {"10:setGuildRank(0)", "10:setGuildRank(1)"}},
		{"an invitation reaches the session, then the player", {guildAddInvite("Owls")}, {"session:GuildAddInviteEvent(Owls)", "9:GuildAddInviteEvent(Owls)"}},
	};
	// Each row's frames are exchanged in turn and the log compared with its expected lines in
	// order; the creature row expects nothing, as it has no player property.
	expectRows(rows);
	// Only the one invitation from the last row is kept by the model.
	EXPECT_EQ(m_model->getGuildInvitations(), std::vector<std::string>{"Owls"});
}

TEST_F(GuildHandlersFixture, withoutAPlayerAnInvitationReachesTheSessionAlone)
{
	makeGuildObjects(false);
	expectRows({{"the session alone", {guildAddInvite("Bats")}, {"session:GuildAddInviteEvent(Bats)"}}});
	EXPECT_EQ(m_model->getGuildInvitations(), std::vector<std::string>{"Bats"});
}

TEST_F(GuildHandlersFixture, theRosterReachesTheSessionModelFieldByFieldAndOtherGuildsStillFire)
{
	makeGuildObjects(true);
	// Ann's rank 7 lies past the table and is stored as 1; Bo's 0xFFFFFFFF means no rank and is
	// stored as -1.
	std::string const ann = member(0x41, "Ann", 3, 250, 7, true);
	std::string const bo = member(0x42, "Bo", 200, 1, 0xFFFFFFFFu, false);
	std::string const annText = "id41 Ann 3/250 rank 1 online (-3 4 id41 locked 42 some)";
	std::string const boText = "id42 Bo 200/1 rank -1 offline (-3 4 id42 locked 42 some)";
	std::vector<Row> const rows = {
		{"a roster of two hand-written members", {roster("GuildRosterBegin", cs_guild), segment(cs_guild, {ann, bo}), segment(cs_guild, {}), roster("GuildRosterEnd", cs_guild)},
			{"session:GuildRosterBeginEvent(id30)", "session:GuildRosterSegmentEvent(id30,[" + annText + "," + boText + "])", "session:GuildRosterSegmentEvent(id30,[])",
				"session:GuildRosterEndEvent(id30)"}},
	};
	expectRows(rows);
	DynamicData::GuildRoster const & members = m_model->getGuildRoster();
	// The second, empty segment adds no member, so the two from the first segment are the whole
	// roster.
	ASSERT_EQ(members.size(), 2u);
	GuildMember const & first = members[0];
	EXPECT_EQ(first.getId(), UniqueId("4142434445464748494a4b4c4d4e4f50"));
	EXPECT_EQ(first.getName(), "Ann");
	EXPECT_EQ(first.getClass(), 3u);
	EXPECT_EQ(first.getLevel(), 250u);
	EXPECT_EQ(first.getRank(), 1);
	EXPECT_TRUE(first.isOnline());
	EXPECT_EQ(first.getInstance(), GameInstanceInfo(-3, 4, first.getId(), true, 42, false));
	EXPECT_EQ(members[1].getName(), "Bo");
	EXPECT_EQ(members[1].getClass(), 200u);
	EXPECT_EQ(members[1].getRank(), -1);
	EXPECT_FALSE(members[1].isOnline());

	std::vector<Row> const others = {
		{"another guild's roster still fires", {roster("GuildRosterBegin", cs_otherGuild), segment(cs_otherGuild, {}), roster("GuildRosterEnd", cs_otherGuild),
			roster("GuildRosterClear", cs_otherGuild)},
			{"session:GuildRosterBeginEvent(id31)", "session:GuildRosterSegmentEvent(id31,[])", "session:GuildRosterEndEvent(id31)", "session:GuildRosterClearEvent(id31)"}},
	};
	expectRows(others);
	// Begin, segment, End and even Clear for 0x31 leave the roster of 0x30 at its two members.
	EXPECT_EQ(m_model->getGuildRoster().size(), 2u);

	// A status replaces the member of the same name, whatever the guild and the id.
	std::string const renamed = member(0x49, "Bo", 1, 2, 2, true);
	// A member-status payload is the guild id, one member in roster form and a trailing zero byte,
	// which the event echoes as ",0".
	expectRows({{"a member's change", {ZoneFrame{"GuildMemberStatus", ZoneFrames::makeId(cs_otherGuild) + renamed + std::string(1, '\0')}},
		{"session:GuildMemberStatusEvent(id31,id49 Bo 1/2 rank 2 online (-3 4 id49 locked 42 some),0)"}}});
	// Still two: the new Bo replaces the old one by name although its id (0x49) and guild (0x31)
	// differ.
	ASSERT_EQ(m_model->getGuildRoster().size(), 2u);
	// Both online now: the officer before the member.
	EXPECT_EQ(m_model->getGuildRoster()[0].getName(), "Bo");
	// Bo now holds rank 2, the officer with sort 1, and so comes before Ann, a member with sort 2.
	EXPECT_EQ(m_model->getGuildRoster()[0].getRank(), 2);

	expectRows({{"the roster's clear", {roster("GuildRosterClear", cs_guild)}, {"session:GuildRosterClearEvent(id30)"}}});
	// A clear for the selected character's own guild empties the roster.
	EXPECT_TRUE(m_model->getGuildRoster().empty());
}
