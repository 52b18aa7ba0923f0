// The intended-for-player property: its template read from bytes laid out by hand, its
// baselines replacing the list, and the query as a table of lists and players.
#include "PlayerPropertyTestKit.h"

#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/IntendedForPlayerPropertyTemplate.h"

#include "shared/data/Mapping.h"
#include "shared/message/MessageReader.h"
#include "shared/property/DepersistEvent.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/WireBytes.h"

using namespace PlayerPropertyTestKit;

namespace IntendedForPlayerPropertyTestNamespace
{
	// Each id is 32 hex digits. block() decodes them two at a time into 16 bytes, so every byte of
	// ann differs from bob's.
	std::string const cs_ann = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";
	std::string const cs_bob = "b0b1b2b3b4b5b6b7b8b9babbbcbdbebf";
	std::string const cs_zero = "00000000000000000000000000000000";

	std::string templateFile(char const * const version)
	{
		DataFileBuilder tree;
		// An IFPP form holding one empty version chunk. The tests use 0000 to load and 0001 as an
		// unknown version.
		tree.form("IFPP").chunk(version).end().end();
		return tree.toIff();
	}

	// A count, then the ids' 16 bytes each.
	std::string block(std::vector<std::string> const & ids, int const count = -1)
	{
		WireBuilder wire;
		// A negative count means the real number of ids. An explicit count lets a block claim more
		// ids than its bytes hold, for example 1000 with one id.
		wire.u16(static_cast<uint16_t>(count < 0 ? ids.size() : static_cast<size_t>(count)));
		for (std::string const & id : ids)
			for (size_t i = 0; i < 32; i += 2)
				wire.u8(static_cast<uint8_t>(std::stoul(id.substr(i, 2), nullptr, 16)));
		return wire.bytes();
	}

	class IntendedForPlayerPropertyTest : public PlayerPropertyTest
	{
	protected:
		void beforePlayerInstall() override
		{
			// Installs this property's template type at the kit's hook, before the player set-up
			// runs.
			IntendedForPlayerPropertyTemplate::install();
		}

		void SetUp() override
		{
			PlayerPropertyTest::SetUp();
			// Runs the initialize chain once, so each test starts with its systems installed.
			runInitializeChain();
		}

		// An object whose template holds the property.
		std::shared_ptr<Object> makeMarked()
		{
			DataFileBuilder tree;
			// OBJT, then 0003, PROP and IFPP, then a 0000 chunk. The five end() calls close the
			// chunk and each of the four forms.
			tree.form("OBJT").form("0003").form("PROP").form("IFPP").chunk("0000").end().end().end().end().end();
			// The counter gives each call a new file name, so every marked object in a test comes
			// from its own template file.
			std::string const name = "object/marked" + std::to_string(++m_files) + ".obt";
			m_kit.writeFile(name, tree.toIff());
			return ObjectTemplateList::fetch(CrcString(name.c_str()))->createObject();
		}

		std::shared_ptr<Object> makeCharacter(std::string const & characterId)
		{
			std::shared_ptr<Object> const character = makePlayer({"", "", {}});
			std::shared_ptr<Mapping> const child = std::make_shared<Mapping>();
			child->setInteger("version", 1);
			child->setString("characterId", characterId);
			Mapping saved;
			saved.setMapping("player", child);
			// Fires a depersist event with a player mapping of version 1 and the given id, so the
			// character's player data carries that character id.
			DepersistEvent::fire(*character, saved);
			return character;
		}

		// Answers whether the reader failed.
		static bool unpack(Object & object, std::string const & data)
		{
			// Wraps the data as this property's baseline in a CreateObject message, then fires
			// UnpackBaselinesEvent on the object with that reader.
			std::string const bytes = BaselinesBuilder(false).property("IntendedForPlayerProperty", data).bytes();
			MessageReader reader("CreateObject", bytes.data(), bytes.size());
			EventType<MessageReader &>("UnpackBaselinesEvent").fire(object, reader);
			return reader.hasFailed();
		}

		static std::vector<std::string> ids(Object & object)
		{
			std::vector<std::string> result;
			// Looks up the property by class id. EXPECT_NE flags an object that lacks it, and the
			// result then stays empty.
			IntendedForPlayerProperty const * const property = dynamic_cast<IntendedForPlayerProperty const *>(object.getProperty(IntendedForPlayerProperty::getPropertyClassId()).get());
			EXPECT_NE(property, nullptr);
			if (property)
				for (UniqueId const & id : property->getCharacterIds())
					result.push_back(id.getString());
			return result;
		}
	};
}

using namespace IntendedForPlayerPropertyTestNamespace;

TEST_F(IntendedForPlayerPropertyTest, theTemplateIsReadFromBytesAndReloaded)
{
	m_kit.writeFile("property/marked.ifp", templateFile("0000"));
	std::shared_ptr<PropertyTemplate const> const read = PropertyTemplateList::fetch(CrcString("property/marked.ifp"));
	ASSERT_TRUE(read);
	EXPECT_EQ(read->getTag(), makeTag("IFPP"));
	EXPECT_EQ(read->getBasePropertyTag(), makeTag("IFPP"));
	EXPECT_STREQ(read->getClassName(), "IntendedForPlayerPropertyTemplate");

	// Reloading reads the file again: a version it does not know is now fatal.
	m_kit.writeFile("property/marked.ifp", templateFile("0001"));
	try
	{
		// The fetched template is const, so reload is reached through const_cast to read the file
		// again.
		const_cast<PropertyTemplate &>(*read).reload();
		ADD_FAILURE() << "no fatal report";
	}
	catch (FatalReport const & report)
	{
		EXPECT_NE(report.text.find("unknown version tag"), std::string::npos) << report.text;
	}

	m_kit.writeFile("property/old.ifp", templateFile("0001"));
	// A first fetch of a file with the unknown version throws FatalReport straight away.
	EXPECT_THROW(PropertyTemplateList::fetch(CrcString("property/old.ifp")), FatalReport);
}

TEST_F(IntendedForPlayerPropertyTest, eachBlockReplacesTheList)
{
	std::shared_ptr<Object> const marked = makeMarked();
	std::string const two = block({cs_ann, cs_bob});
	// 34 bytes: a 2-byte count plus two 16-byte ids.
	ASSERT_EQ(two.size(), 34u);
	EXPECT_FALSE(unpack(*marked, two));
	EXPECT_EQ(ids(*marked), (std::vector<std::string>{UniqueId(cs_ann).getString(), UniqueId(cs_bob).getString()}));
	// A second block replaces the list instead of adding to it.
	EXPECT_FALSE(unpack(*marked, block({cs_bob})));
	EXPECT_EQ(ids(*marked), (std::vector<std::string>{UniqueId(cs_bob).getString()}));

	// A count of 1,000 with one id's bytes there reads nothing, fails the reader and keeps the list.
	EXPECT_TRUE(unpack(*marked, block({cs_ann}, 1000)));
	EXPECT_EQ(ids(*marked), std::vector<std::string>{UniqueId(cs_bob).getString()});
}

TEST_F(IntendedForPlayerPropertyTest, aBlockShorterThanItsFieldsKeepsTheListWithOneWarning)
{
	std::shared_ptr<Object> const marked = makeMarked();
	ASSERT_FALSE(unpack(*marked, block({cs_bob})));
	// Cut in the count, in the first id and in the last.
	std::string const whole = block({cs_ann, cs_bob});
	// Lengths 0 and 1 cut the 2-byte count, 10 cuts inside the first id, and one byte short cuts
	// the last id. Each must fail the reader, keep bob and warn exactly once.
	for (size_t const length : {size_t(0), size_t(1), size_t(10), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		m_errors.clear();
		EXPECT_TRUE(unpack(*marked, whole.substr(0, length)));
		EXPECT_EQ(ids(*marked), std::vector<std::string>{UniqueId(cs_bob).getString()});
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

TEST_F(IntendedForPlayerPropertyTest, theQueryAnswersForListedCharactersOnly)
{
	struct Row
	{
		char const * name;
		std::vector<std::string> list;
		std::string player;
		bool answer;
	};
	// Listed ids match, and an id listed twice still matches. A listed zero id asked with a zero
	// player answers false. No player, or an unlisted id, also gives false.
	std::vector<Row> const rows{
		{"empty list", {}, cs_ann, false},
		{"zero id listed", {cs_zero, cs_ann}, cs_zero, false},
		{"listed twice", {cs_ann, cs_ann}, cs_ann, true},
		{"no player", {cs_ann}, "", false},
		{"another id", {cs_ann}, cs_bob, false},
		{"listed", {cs_bob, cs_ann}, cs_ann, true},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<Object> const marked = makeMarked();
		unpack(*marked, block(row.list));
		std::shared_ptr<Object> const character = row.player.empty() ? nullptr : makeCharacter(row.player);
		// The default passed in is the opposite of the expected answer, so a row passes only if
		// the query decides from the list rather than from the default.
		EXPECT_EQ(IntendedForPlayerQuery::ask(*marked, !row.answer, character), row.answer) << row.name;
	}
	// Objects without the property give the asker's default.
	std::shared_ptr<Object> const plain = makeCharacter(cs_ann);
	EXPECT_TRUE(IntendedForPlayerQuery::ask(*plain, true, plain));
}
