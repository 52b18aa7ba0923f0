/*
 * Checks the appearance theme property. A property file (FORM "ATPT") names a theme file. When an
 * object with a recorded appearance enters the world, each primitive gets the tint that the theme
 * gives for its shader, plus the atlas rectangle where the theme names an atlas image. The
 * appearance-modified event applies the theme again. An empty theme name applies nothing, yet it
 * still reaches the file-exists validator during object template validation. An object without an
 * appearance raises no warning, and an unknown version is fatal.
 */
#include "ClientPropertyTestKit.h"

#include "shared/clientEffect/property/AppearanceThemeProperty.h"
#include "shared/imageAtlas/ImageAtlas.h"

#include "shared/appearance/StateAppearance.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/object/ObjectTemplate.h"

using namespace ClientPropertyTestKit;

namespace AppearanceThemePropertyTestNamespace
{
	// Unlike the other builders, this one closes the DATA chunk itself, so the two later end()
	// calls close only the version form and the "ATPT" form.
	DataFileBuilder themePropertyFile(std::string const & theme, char const * const version = "0000")
	{
		DataFileBuilder file;
		file.form("ATPT").form(version).chunk("DATA").str(theme).end();
		return file.end().end();
	}

	// Keeps every question.
	class RecordingExistsValidator : public FileResourceExistsValidator::Implementation
	{
	public:
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			questions.push_back(fileName.getStdString() + " by " + referencedBy.getStdString());
		}

		std::vector<std::string> questions;
	};

	// "shader/solid.sht" tinted red, "shader/detail.sht" tinted blue with an atlas image.
	class AppearanceThemePropertyTest : public ClientPropertyTest
	{
	protected:
		// Both files are written before every test. The second theme entry names an image in
		// "ui/parts.iat", so its primitive gets that image's rectangle rather than the whole unit
		// square.
		void SetUp() override
		{
			ClientPropertyTest::SetUp();
			write("theme/paint.thm", themeFile({
				{"shader/solid.sht", 0, 0xffff0000u, "", {}},
				{"shader/detail.sht", 0, 0xff0000ffu, "", {{"DETL", 0, "ui/parts.iat", "corner"}}},
			}));
			write("property/paint.atp", themePropertyFile("theme/paint.thm"));
		}
	};
}

using namespace AppearanceThemePropertyTestNamespace;

TEST_F(AppearanceThemePropertyTest, theThemeReachesEveryPrimitiveOnEntryAndAgainAfterEachAppearanceChange)
{
	// There are three primitives but only two shaders: the first and third share
	// "shader/solid.sht", so one theme entry serves both.
	std::shared_ptr<Object> const object = makeRecordedObject({"property/paint.atp"}, {"shader/solid.sht", "shader/detail.sht", "shader/solid.sht"});
	RecordingAppearance & appearance = recorded(*object);
	for (size_t index = 0; index < 3; ++index)
		EXPECT_EQ(appearance.primitive(index).calls, 0) << index;

	object->addToWorld();
	// The theme's tints, and the atlas image where the theme names one.
	Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
	Rectangle2d const corner = ImageAtlasList::fetch(CrcString("ui/parts.iat"))->findImage(CrcString("corner"));
	// If the atlas image covered the whole unit square, the rectangle checks below could not tell
	// whether the image had been applied.
	ASSERT_NE(corner, whole);
	struct Expected
	{
		uint32 tint;
		Rectangle2d rectangle;
	};
	// Entries without an atlas image give the unit rectangle (0,0)-(1,1).
	Expected const expected[] = {{0xffff0000u, whole}, {0xff0000ffu, corner}, {0xffff0000u, whole}};
	for (size_t index = 0; index < 3; ++index)
	{
		RecordingPrimitive const & primitive = appearance.primitive(index);
		EXPECT_EQ(primitive.calls, 1) << index;
		EXPECT_EQ(primitive.tint.getArgb(), expected[index].tint) << index;
		EXPECT_EQ(primitive.rectangle, expected[index].rectangle) << index;
	}

	// Entering the world applied the theme once. This event applies it a second time to every
	// primitive, so each count goes from 1 to 2.
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	for (size_t index = 0; index < 3; ++index)
		EXPECT_EQ(appearance.primitive(index).calls, 2) << index;
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(AppearanceThemePropertyTest, anEmptyThemeNameAppliesNothingAndIsStillHandedToTheValidator)
{
	std::shared_ptr<RecordingExistsValidator> const validator = std::make_shared<RecordingExistsValidator>();
	// Installed globally for this test and removed by installing null at its end.
	FileResourceExistsValidator::install(validator);
	write("property/plain.atp", themePropertyFile(""));
	std::shared_ptr<Object> const object = makeRecordedObject({"property/plain.atp"}, {"shader/solid.sht"});
	object->addToWorld();
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	EXPECT_EQ(recorded(*object).primitive(0).calls, 0);
	// With an empty name no theme is loaded, yet the name is still passed to the validator below.
	EXPECT_FALSE(fetchTemplate<AppearanceThemePropertyTemplate>("property/plain.atp")->getTheme());

	write("object/plain.obt", objectTemplateFile("", {"property/plain.atp"}));
	write("object/paint.obt", objectTemplateFile("", {"property/paint.atp"}));
	ObjectTemplateList::fetch(CrcString("object/plain.obt"))->validate();
	ObjectTemplateList::fetch(CrcString("object/paint.obt"))->validate();
	// Questions arrive in validation order: the plain template's empty name first, then the
	// painted template's theme.
	EXPECT_EQ(validator->questions, (std::vector<std::string>{" by object/plain.obt", "theme/paint.thm by object/paint.obt"}));
	FileResourceExistsValidator::install(nullptr);
}

TEST_F(AppearanceThemePropertyTest, anObjectWithoutAppearanceIsLeftAloneAndAnotherVersionIsFatal)
{
	// Made without a recorded appearance. Entering the world and the appearance-modified event
	// must both pass without any warning.
	std::shared_ptr<Object> const object = makeObject({"property/paint.atp"});
	object->addToWorld();
	StateAppearance::getAppearanceModifiedEvent().fire(*object);
	EXPECT_TRUE(errors.warnings().empty());

	write("property/future.atp", themePropertyFile("theme/paint.thm", "0001"));
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/future.atp")), "[property/future.atp] unknown version tag 0001");
}
