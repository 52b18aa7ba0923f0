/*
 * Tests the property template list: binding tags to factories, fetching templates by file name or
 * from an open reader, and how it treats missing files, unbound tags, duplicate or null bindings
 * and external kinds. TestValuePropertyTemplate is a small kind read from one int32; the fixture
 * writes one file of it, installs the engine and binds the kind before each test, and removes the
 * engine after. Fetching one file name twice gives the same template, while each embedded form
 * read from a reader gives its own. A separate test checks that the engine installs the list and
 * the object and appearance debug flags only when object systems are asked for.
 */
#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/property/DefaultPropertyTemplate.h"
#include "shared/property/Property.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace PropertyTemplateListTestNamespace
{
	char const * const ms_testClassName = "TestValuePropertyTemplate";

	// A kind with one value: form "TSTV" holding chunk "DATA" with an int32.
	class TestValuePropertyTemplate : public PropertyTemplateTemplate<makeTag("TSTV"), &ms_testClassName, makeTag("0000")>
	{
	public:
		// The factory handed to the list; the reader must sit at the kind's form.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<TestValuePropertyTemplate>(fileName, reader);
		}

		// Reads the kind's form, tagged by the cms_tag given to the base template, and its one
		// DATA chunk.
		TestValuePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) : PropertyTemplateTemplate(fileName)
		{
			reader.enterForm(cms_tag);
			reader.enterChunk(makeTag("DATA"));
			value = reader.readInt32();
			reader.exitChunk();
			reader.exitForm();
		}

		Tag getBasePropertyTag() const override { return cms_tag; }
		// Always gives an empty property; these tests need only loading and binding.
		std::shared_ptr<Property> createProperty(Object &) const override { return std::shared_ptr<Property>(); }

		int32 value = 0;
	};

	std::string valueTemplate(int32 const value)
	{
		// Builds the file bytes for one value of this kind, in the layout the constructor reads.
		return DataFileBuilder().form("TSTV").chunk("DATA").i32(value).end().end().toIff();
	}

	bool hasFlag(std::string const & name)
	{
		// A linear scan over every registered flag name, true on the first exact match.
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				return true;
		return false;
	}

	class PropertyTemplateListTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Written before installation so the fixture's file exists when tests fetch it.
			kit.writeFile("property/seven.prp", valueTemplate(7));
			kit.installEngine();
			// Bound after installEngine; TearDown's removal uninstalls the list again.
			PropertyTemplateList::assignBinding(TestValuePropertyTemplate::cms_tag, ms_testClassName, nullptr, TestValuePropertyTemplate::create, false);
		}

		void TearDown() override
		{
			SetupSharedEngine::remove();
		}

		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace PropertyTemplateListTestNamespace;

TEST(PropertyTemplateListSetUp, theEngineInstallsTheObjectSystemsOnlyWhenAsked)
{
	ScopedThrowingErrorHandler errors;
	{
		TestDataKit kit;
		kit.installEngine();
		EXPECT_TRUE(PropertyTemplateList::isInstalled());
		EXPECT_TRUE(hasFlag("SharedEngine/Object/debugRender"));
		EXPECT_TRUE(hasFlag("SharedEngine/Object/dumpObjects"));
		EXPECT_TRUE(hasFlag("SharedEngine/Appearance/renderAppearanceSphere"));
		EXPECT_TRUE(hasFlag("SharedEngine/Appearance/renderOcclusionExtent"));
		SetupSharedEngine::remove();
		EXPECT_FALSE(PropertyTemplateList::isInstalled());
		// Once removed, fetching by name is fatal rather than giving a default.
		EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/seven.prp")), "not installed");
	}
	{
		TestDataKit kit;
		SetupSharedEngine::Data data;
		// With object systems off, neither the list nor the object debug flags get installed.
		data.installObjectSystems = false;
		kit.installEngine(data);
		EXPECT_FALSE(PropertyTemplateList::isInstalled());
		EXPECT_FALSE(hasFlag("SharedEngine/Object/debugRender"));
		SetupSharedEngine::remove();
	}
}

TEST_F(PropertyTemplateListTest, filesAreFetchedByTheirFormsTagAndMissingOnesGiveTheDefault)
{
	std::shared_ptr<PropertyTemplate const> const seven = PropertyTemplateList::fetch(CrcString("property/seven.prp"));
	ASSERT_NE(seven, nullptr);
	EXPECT_EQ(seven->getTag(), makeTag("TSTV"));
	EXPECT_STREQ(seven->getClassName(), "TestValuePropertyTemplate");
	EXPECT_EQ(static_cast<TestValuePropertyTemplate const &>(*seven).value, 7);
	// A second fetch of the same name gives back the same shared template, not a fresh load.
	EXPECT_EQ(PropertyTemplateList::fetch(CrcString("property/seven.prp")), seven);

	// A file that does not exist gives a default template tagged "DFLT" whose createProperty
	// yields null.
	std::shared_ptr<PropertyTemplate const> const missing = PropertyTemplateList::fetch(CrcString("property/missing.prp"));
	ASSERT_NE(missing, nullptr);
	EXPECT_EQ(missing->getTag(), makeTag("DFLT"));
	EXPECT_EQ(missing->getBasePropertyTag(), makeTag("DFLT"));
	EXPECT_STREQ(missing->getClassName(), "DefaultPropertyTemplate");
	std::shared_ptr<Object> const object(new Object);
	EXPECT_EQ(missing->createProperty(*object), nullptr);
}

TEST_F(PropertyTemplateListTest, classNamesListOnlyTheKindsNotHidden)
{
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("TestValuePropertyTemplate"), makeTag("TSTV"));
	// The default and named kinds give TAG_XXXX, just as a class never bound does.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("DefaultPropertyTemplate"), TAG_XXXX);
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("NamedPropertyTemplate"), TAG_XXXX);
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("NeverBound"), TAG_XXXX);
	// The test's kind and the engine's animation property.
	EXPECT_EQ(PropertyTemplateList::getClassNames().size(), 2u);
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("AnimationPropertyTemplate"), makeTag("ANIP"));

	// Binding a tag twice and binding a null factory are both fatal.
	EXPECT_FATAL(PropertyTemplateList::assignBinding(makeTag("TSTV"), "Again", nullptr, TestValuePropertyTemplate::create, false), "PropertyTemplateList: Tag TSTV is already bound");
	EXPECT_FATAL(PropertyTemplateList::assignBinding(makeTag("NULC"), "Null", nullptr, nullptr, false), "createFunction is null");

	// An external kind needs its default file, and is listed apart.
	EXPECT_FATAL(PropertyTemplateList::assignExternalPropertyTemplateBinding(makeTag("EXTP"), "ExternalPropertyTemplate", nullptr, TestValuePropertyTemplate::create, CrcString("property/external/default.ext"), false),
		"PropertyTemplateList::assignExternalPropertyTemplateBinding(ExternalPropertyTemplate): default filename property/external/default.ext does not exist");
	kit.writeFile("property/external/default.ext", valueTemplate(1));
	PropertyTemplateList::assignExternalPropertyTemplateBinding(makeTag("EXTP"), "ExternalPropertyTemplate", nullptr, TestValuePropertyTemplate::create, CrcString("property/external/default.ext"), false);
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("ExternalPropertyTemplate"), makeTag("EXTP"));
	// The external kind is counted in its own list, which holds exactly one entry here.
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().size(), 1u);
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("EXTP")).getStdString(), "property/external/default.ext");

	// After removal both class names give TAG_XXXX and the external kind has no default file name.
	PropertyTemplateList::removeBinding(makeTag("EXTP"));
	PropertyTemplateList::removeBinding(makeTag("TSTV"));
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("ExternalPropertyTemplate"), TAG_XXXX);
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("TestValuePropertyTemplate"), TAG_XXXX);
	EXPECT_TRUE(PropertyTemplateList::getExternalDefaultFileName(makeTag("EXTP")).isEmpty());
}

TEST_F(PropertyTemplateListTest, embeddedTemplatesAreEachTheirOwnAndNamedOnesAreShared)
{
	// Two embedded templates with equal data, a reference to a file, and a form nobody bound.
	std::string const bytes = DataFileBuilder()
		.form("OBJT")
			.form("TSTV").chunk("DATA").i32(3).end().end()
			.form("TSTV").chunk("DATA").i32(3).end().end()
			.form("NAME").chunk("DATA").str("property/seven.prp", "propertyTemplate").end().end()
			.form("ZZZZ").end()
		.end()
		.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/holder.obt", bytes.data(), static_cast<int32>(bytes.size()));
	// After entering "OBJT", each fetch from the reader takes the next subform in order.
	reader->enterForm(makeTag("OBJT"));

	std::shared_ptr<PropertyTemplate const> const first = PropertyTemplateList::fetch(*reader);
	std::shared_ptr<PropertyTemplate const> const second = PropertyTemplateList::fetch(*reader);
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	// Two embedded forms with equal data still give two separate templates.
	EXPECT_NE(first, second);
	EXPECT_EQ(first->getFileName().getStdString(), "object/holder.obt <embedded from>");

	std::shared_ptr<PropertyTemplate const> const named = PropertyTemplateList::fetch(*reader);
	// A "NAME" form holds a file name and gives the template cached under that name.
	EXPECT_EQ(named, PropertyTemplateList::fetch(CrcString("property/seven.prp")));

	// The unbound "ZZZZ" form is fatal, and the message names the file and the tag.
	EXPECT_FATAL(PropertyTemplateList::fetch(*reader), "PropertyTemplateList: found file object/holder.obt with unknown tag binding ZZZZ");
}
