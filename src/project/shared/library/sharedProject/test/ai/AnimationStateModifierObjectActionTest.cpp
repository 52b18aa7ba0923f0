// The two actions that name an animation-state modifier: their forms read and written, the
// editor's selection over the modifier table, and validation against it.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ai/objectAction/AnimationStateModifierObjectAction.h"

#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include "testSupport/DataEncoderText.h"

using namespace AiBehaviorGraphTestKit;

namespace AnimationStateModifierObjectActionTestNamespace
{
	// Builds a tag form holding a version form, which holds one "DATA" chunk with the modifier
	// string labelled "modifier". The three end() calls close the chunk, the version form and the
	// tag form in that order. The default "0000" is the version the reader accepts; passing "0001"
	// reaches the fatal path tested below.
	DataFileBuilder modifierForm(char const * const tag, std::string const & modifier, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).form(version).chunk("DATA").str(modifier, "modifier").end().end().end();
		return tree;
	}

	class AnimationStateModifierObjectActionTest : public AiBehaviorGraphTest
	{
	protected:
		void SetUp() override
		{
			AiBehaviorGraphTest::SetUp();
			DataFileBuilder table;
			// The table lists "stunned" before "angry", so the editor's "[angry,stunned]" in the
			// first test comes from sorting and not from file order.
			table.form("ASMT").chunk("0000").str("stunned").str("angry").end().end();
			m_kit.writeFile(AnimationStateModifierTable::cms_fileName, table.toIff());
			AnimationStateModifierTable::load();
			// Drains whatever the table load reported, so each test's warnings() holds only its
			// own reports.
			warnings();
		}

		std::shared_ptr<ObjectAction const> read(DataFileBuilder const & tree)
		{
			// The bytes go into a member, so the memory handed to openFromMemory outlives this
			// call. The name given here is the prefix of every read error, as in the fatal message
			// checked below.
			m_bytes = tree.toIff();
			return ObjectActionFactory::create(*DataFileReadInterface::openFromMemory("object/creature/ogre.obt", m_bytes.data(), static_cast<int32>(m_bytes.size())));
		}

		std::string m_bytes;
	};

	// Writes the action through a builder writer and returns its tree. Comparing that tree's IFF
	// with the form that was read makes a byte-for-byte round trip check.
	DataFileBuilder written(ObjectAction const & action)
	{
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree();
	}
}

using namespace AnimationStateModifierObjectActionTestNamespace;

TEST_F(AnimationStateModifierObjectActionTest, bothFormsAreReadWrittenEditedAndDescribed)
{
	struct Case
	{
		char const * tag;
		char const * name;
	};
	// Both tags are read into the same class, which the cast on the modifier getter relies on.
	for (Case const c : {Case{"AASM", "AddAnimationStateModifierObjectAction"}, Case{"RASM", "RemoveAnimationStateModifierObjectAction"}})
	{
		SCOPED_TRACE(c.tag);
		DataFileBuilder const form = modifierForm(c.tag, "angry");
		std::shared_ptr<ObjectAction const> const action = read(form);
		ASSERT_TRUE(action);
		EXPECT_EQ(action->getTag(), DataFileUtilities::convertStringToTag(c.tag));
		EXPECT_STREQ(action->getName(), c.name);
		EXPECT_EQ(static_cast<AnimationStateModifierObjectAction const &>(*action).getModifier().getStdString(), "angry");
		EXPECT_EQ(action->describe(), std::string(c.name) + " angry");
		EXPECT_FALSE(action->hasMultiplier());
		EXPECT_EQ(written(*action).toIff(), form.toIff());

		// The editor chooses among the table's names, sorted by text.
		DataEncoder encoder;
		action->encodeData(encoder, nullptr);
		EXPECT_EQ(DataEncoderText::describe(encoder), "modifier=selection[angry,stunned]=angry\n");
		// An action made by name and never read writes an empty modifier. Decoding the read
		// action's encoder into it then gives back the original form exactly.
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(c.name);
		ASSERT_TRUE(made);
		EXPECT_EQ(written(*made).toIff(), modifierForm(c.tag, "").toIff());
		made->decodeData(encoder, nullptr);
		EXPECT_EQ(written(*made).toIff(), form.toIff());

		EXPECT_FATAL(read(modifierForm(c.tag, "angry", "0001")), "[object/creature/ogre.obt] unknown version tag 0001, path=[");
	}
}

TEST_F(AnimationStateModifierObjectActionTest, anEmptyNameValidatesSilentlyAndAnUnknownOneWarns)
{
	for (char const * const tag : {"AASM", "RASM"})
	{
		SCOPED_TRACE(tag);
		// An empty name and a name the table holds ("stunned") must both pass without a warning.
		// Because warnings() drains, the second tag's pass sees only its own report.
		ObjectAction::callValidate(read(modifierForm(tag, "")), CrcString("object/creature/ogre.obt"), nullptr);
		ObjectAction::callValidate(read(modifierForm(tag, "stunned")), CrcString("object/creature/ogre.obt"), nullptr);
		EXPECT_EQ(warnings(), Texts{});
		// "sleepy" is not in the table, so exactly one warning names the file passed to
		// callValidate.
		ObjectAction::callValidate(read(modifierForm(tag, "sleepy")), CrcString("object/creature/ogre.obt"), nullptr);
		EXPECT_EQ(warnings(), Texts{"object/creature/ogre.obt: unknown animation state modifier 'sleepy'"});
	}
}
