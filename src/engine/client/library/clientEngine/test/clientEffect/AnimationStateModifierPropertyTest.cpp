/*
 * Checks the animation state modifier property end to end. Each file holds a FORM "ASMP" with a
 * version form and one DATA chunk of modifier names. An object made from that file reports an
 * added event for each name when it enters the world and a removed event when it leaves, in file
 * order. The template's reapply event removes every name and then adds them again. A default
 * template holds no names. Validation warns about names the kit's table lacks, and a version other
 * than "0000" is fatal when the template is fetched.
 */
#include "ClientPropertyTestKit.h"

#include "shared/clientEffect/property/AnimationStateModifierProperty.h"

#include "shared/core/Crc.h"
#include "shared/object/ObjectTemplate.h"

using namespace ClientPropertyTestKit;

namespace AnimationStateModifierPropertyTestNamespace
{
	// Nests the version form inside the "ASMP" form and writes each name as a string into one DATA
	// chunk, keeping the vector's order. The three end() calls close the chunk, the version form
	// and the outer form. An empty vector still writes an empty DATA chunk.
	DataFileBuilder modifierFile(std::vector<std::string> const & names, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("ASMP").form(version).chunk("DATA");
		for (std::string const & name : names)
			file.str(name);
		return file.end().end().end();
	}

	class AnimationStateModifierPropertyTest : public ClientPropertyTest
	{
	};
}

using namespace AnimationStateModifierPropertyTestNamespace;

// The kit's modifier table knows "combat", "stunned" and "swimming".
TEST_F(AnimationStateModifierPropertyTest, theModifiersAreHeldInFileOrderExactlyWhileTheObjectIsInTheWorld)
{
	// "unknown" sits between two known names, so the order check also shows that an unknown name
	// keeps its place in the list.
	write("property/held.asm", modifierFile({"stunned", "unknown", "combat"}));
	std::shared_ptr<Object> const object = makeObject({"property/held.asm"});
	// The recorder is attached before the object enters the world, so the empty check proves that
	// making the property fires nothing.
	ModifierEvents events(*object);
	ASSERT_TRUE(object->getProperty(Crc::calculate("AnimationStateModifierProperty")));
	EXPECT_TRUE(events.events.empty());

	object->addToWorld();
	EXPECT_EQ(events.events, (std::vector<std::string>{added("stunned"), added("unknown"), added("combat")}));
	events.events.clear();

	// A name the table does not know travels by its CRC like any other.
	object->removeFromWorld();
	// Removal follows the same file order as adding; it is not reversed.
	EXPECT_EQ(events.events, (std::vector<std::string>{removed("stunned"), removed("unknown"), removed("combat")}));
	events.events.clear();

	// The template's reapply takes them off and puts them on again.
	std::shared_ptr<AnimationStateModifierPropertyTemplate const> const modifiers = fetchTemplate<AnimationStateModifierPropertyTemplate>("property/held.asm");
	// The object must be back in the world before the reapply, so the first clear throws away the
	// add events from this entry and leaves only the reapply's events.
	object->addToWorld();
	events.events.clear();
	AnimationStateModifierPropertyTemplate::getReapplyEvent().fire(modifiers->getEventContextOwner());
	EXPECT_EQ(events.events, (std::vector<std::string>{removed("stunned"), removed("unknown"), removed("combat"), added("stunned"), added("unknown"), added("combat")}));
	// Names missing from the table are passed on by CRC without a warning here; only validation
	// warns about them.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(AnimationStateModifierPropertyTest, anEmptyListFiresNothingAndADefaultTemplateHoldsNone)
{
	write("property/none.asm", modifierFile({}));
	std::shared_ptr<Object> const object = makeObject({"property/none.asm"});
	ModifierEvents events(*object);
	object->addToWorld();
	object->removeFromWorld();
	EXPECT_TRUE(events.events.empty());

	// Made by create() rather than read from a file, so it holds only the defaults.
	std::shared_ptr<PropertyTemplate> const made = AnimationStateModifierPropertyTemplate::create();
	EXPECT_TRUE(std::static_pointer_cast<AnimationStateModifierPropertyTemplate>(made)->getModifierNames().empty());
	// The template's own tag and its base property tag are both "ASMP".
	EXPECT_EQ(made->getTag(), makeTag("ASMP"));
	EXPECT_EQ(made->getBasePropertyTag(), makeTag("ASMP"));
	EXPECT_STREQ(made->getClassName(), "AnimationStateModifierPropertyTemplate");
}

TEST_F(AnimationStateModifierPropertyTest, validationWarnsOfEachNameTheTableLacksAndAnotherVersionIsFatal)
{
	// The list mixes known names, unknown names and an empty name. Only "flying" and "sleeping"
	// are warned about, so the empty name produces no warning.
	write("property/checked.asm", modifierFile({"combat", "flying", "", "swimming", "sleeping"}));
	write("object/checked.obt", objectTemplateFile("", {}));
	// Validation runs against an object template, and that template's path starts each warning.
	fetchTemplate<AnimationStateModifierPropertyTemplate>("property/checked.asm")->validateForObjectTemplate(*ObjectTemplateList::fetch(CrcString("object/checked.obt")));
	EXPECT_EQ(warnings(), (std::vector<std::string>{
		"object/checked.obt: unknown animation state modifier 'flying'",
		"object/checked.obt: unknown animation state modifier 'sleeping'"}));

	write("property/future.asm", modifierFile({"combat"}, "0001"));
	// The unknown version is reported when the template is fetched, and the report names the file.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.asm")), "[property/future.asm] unknown version tag 0001");
}
