// The camera track's modifier kinds: their forms read from hand-written bytes and written back
// newest, and what each does, once per effect, through the effect's data source.
#include "ClientEffectTestKit.h"

#include "shared/clientEffect/CameraFlags.h"
#include "shared/clientEffect/SubEffect.h"
#include "shared/clientEffect/SubEffectModifierFactory.h"
#include "shared/clientEffect/subEffectTemplate/CameraSubEffectModifierKinds.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/CameraEvents.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/Os.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/math/Math.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

using namespace ClientEffectTestKit;

namespace CameraSubEffectModifierTestNamespace
{
	// The common form's own switches: the file's, not the kind's.
	ClientEffectFiles::Modifier const cms_base = {"m", 0.0f, 0.0f, false, true};

	// FORM kind > FORM version > "SFXM", then the kind's own blocks.
	DataFileBuilder wrap(char const * const kind, char const * const version)
	{
		// Returns with both the kind form and the version form still open. Callers add their DATA
		// chunk, close it, then call end() twice.
		DataFileBuilder file;
		file.form(kind).form(version);
		ClientEffectFiles::addModifier(file, cms_base);
		return file;
	}

	// Closes both its chunk and the "CFLG" form, and returns the caller's form still open. The
	// field names match what write produces, so the XML comparisons hold.
	DataFileBuilder & flags(DataFileBuilder & file, bool const a, bool const b, bool const c, bool const d)
	{
		return file.form("CFLG").chunk("0000").i8(a, "hide hud").i8(b, "disable user camera adjustment").i8(c, "disable user motion").i8(d, "disable user interaction").end().end();
	}

	// Writes three floats named "<name>.x", "<name>.y" and "<name>.z".
	DataFileBuilder & vector(DataFileBuilder & file, float const x, float const y, float const z, std::string const & name)
	{
		return file.f32(x, (name + ".x").c_str()).f32(y, (name + ".y").c_str()).f32(z, (name + ".z").c_str());
	}

	// Reads into the modifier it is given and returns that same modifier, so an existing modifier
	// can be read a second time.
	std::shared_ptr<SubEffectModifier> read(std::shared_ptr<SubEffectModifier> const & made, DataFileBuilder const & file)
	{
		std::string const bytes = file.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/camera.dat", bytes.data(), static_cast<int32>(bytes.size()));
		made->read(*reader);
		return made;
	}

	// The factory resolves the class name. Aliases such as "SubEffectModifierCameraFlash" give the
	// real kind, as the described type name shows.
	std::shared_ptr<SubEffectModifier> read(char const * const className, DataFileBuilder const & file)
	{
		return read(SubEffectModifierFactory::create(CrcString(className)), file);
	}

	std::string written(TrackObject const & made)
	{
		DataFileBuilderWriter writer;
		made.write(writer);
		// Output is XML, so names and values are both compared against the expected tree's XML.
		return writer.getTree().toXml();
	}

	// Unused arguments default to 0. Output longer than 159 characters is cut off.
	std::string format(char const * const pattern, double const a, double const b = 0.0, double const c = 0.0, double const d = 0.0)
	{
		char text[160];
		snprintf(text, sizeof(text), pattern, a, b, c, d);
		return text;
	}

	std::string describe(CameraFlags const & flags)
	{
		// Lists only the raised flags. A value with nothing raised gives "".
		return std::string(flags.isHudVisible() ? "" : " hide") + (flags.isUserCameraAdjustmentEnabled() ? "" : " camera") + (flags.isUserMotionEnabled() ? "" : " motion") + (flags.isUserInteractionEnabled() ? "" : " interaction");
	}

	std::string describe(SubEffectModifier const & made)
	{
		// Starts with the type name and adds the fields of the kind that matches. The obey switch
		// goes after the fields for the kinds that have one. singleShot and localPlayer come from
		// the common switches.
		std::string text = made.getTypeName().getStdString();
		std::string obey;
		if (auto const kind = dynamic_cast<CameraCutsceneSubEffectModifier const *>(&made))
		{
			text += " " + (kind->getCutscene() ? kind->getCutscene()->getName().getStdString() : std::string("(none)"));
			obey = kind->getObeyCameraEffectDisable() ? " obey" : "";
		}
		if (auto const kind = dynamic_cast<CameraDisableHudSubEffectModifier const *>(&made))
		{
			text += format(" %g", kind->getActiveTime()) + describe(kind->getHudFlags());
			obey = kind->getObeyCameraEffectDisable() ? " obey" : "";
		}
		if (auto const kind = dynamic_cast<CameraFlashSubEffectModifier const *>(&made))
		{
			char colours[40];
			snprintf(colours, sizeof(colours), " %08x %08x", kind->getStartColor().getArgb(), kind->getEndColor().getArgb());
			text += colours + format(" %g %g ", kind->getFlashPercentage(), kind->getFadeTime()) + kind->getFlashShaderName().getStdString();
		}
		if (auto const kind = dynamic_cast<CameraFovSubEffectModifier const *>(&made))
		{
			text += format(" %g %g %g %g", kind->getFieldOfView(), kind->getLeadinTime(), kind->getActiveTime(), kind->getLeadoutTime());
			obey = kind->getObeyCameraEffectDisable() ? " obey" : "";
		}
		if (auto const kind = dynamic_cast<CameraShakeSubEffectModifier const *>(&made))
			text += format(" %g %g %g %g", kind->getYaw(), kind->getPitch(), kind->getRoll(), kind->getRange());
		if (auto const kind = dynamic_cast<CameraTransformSubEffectModifier const *>(&made))
		{
			Vector const & a = kind->getAnchorOffset();
			Vector const & t = kind->getTargetOffset();
			text += " @" + kind->getTransformHardpoint().getStdString() + format(" anchor %g (%g %g %g)", kind->getAnchorType(), a.x, a.y, a.z) + format(" angles %g %g %g", kind->getYaw(), kind->getPitch(), kind->getRoll())
				+ format(" target %g (%g %g %g)", kind->getTargetType(), t.x, t.y, t.z) + format(" times %g %g %g", kind->getLeadinTime(), kind->getActiveTime(), kind->getLeadoutTime());
			obey = kind->getObeyCameraEffectDisable() ? " obey" : "";
		}
		return text + obey + (made.isSingleShot() ? " singleShot" : "") + (made.isLocalPlayer() ? " localPlayer" : "");
	}

	class TestCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	// A data source with a camera object and the camera-effect switch.
	class CameraData : public LocalPlayerData
	{
	public:
		std::shared_ptr<Object> getCameraObject() override { return camera; }
		bool areCameraEffectsEnabled() const override { return cameraEffectsEnabled; }
		// Never finds a hardpoint but still writes (9,9,9) into the transform. The hardpoint
		// anchor test expects the origin, so this leftover must not be used.
		bool findHardpointTransform(CrcString const &, Transform & transform) override
		{
			// What a source that finds nothing may leave behind.
			transform.setPosition(Vector(9.0f, 9.0f, 9.0f));
			return false;
		}

		std::shared_ptr<Object> camera;
		bool cameraEffectsEnabled = true;
	};

	// What the camera object hears.
	struct CameraLog
	{
		void onFlash(PackedArgb const & start, PackedArgb const & end, CrcString const & shader, float const duration, float const fadeTime)
		{
			char text[160];
			// The shader goes through %s, so an empty shader name leaves two spaces in the line.
			snprintf(text, sizeof(text), "flash %08x %08x %s %g %g", start.getArgb(), end.getArgb(), shader.getString(), duration, fadeTime);
			heard.push_back(text);
		}

		void onShake(Vector const & position, float const range, float const yaw, float const pitch, float const roll, float const duration)
		{
			heard.push_back(format("shake (%g %g %g)", position.x, position.y, position.z) + format(" %g %g %g %g", range, yaw, pitch, roll) + format(" %g", duration));
		}

		void onCutsceneStart(std::shared_ptr<Cutscene const> const & cutscene)
		{
			heard.push_back("cutscene " + (cutscene ? cutscene->getName().getStdString() : std::string("(none)")));
		}

		std::vector<std::string> heard;
	};

	class CameraSubEffectModifierTest : public ClientEffectTest
	{
	protected:
		void SetUp() override
		{
			ClientEffectTest::SetUp();
			// The screen size and Camera::install() come before the camera is created.
			Os::setScreenSize(480, 320);
			Camera::install();
			cameraOwner = std::make_shared<TestCamera>();
			// The data source is assigned before the effect is loaded and played at the end of
			// SetUp.
			data = cameraData;
			cameraData->camera = std::make_shared<Object>();
			// Subscriptions are keyed on this camera object, so flashes or shakes raised on any
			// other object are not heard.
			CameraEvents::getFlashEvent().subscribe(*cameraData->camera, &log, &CameraLog::onFlash);
			CameraEvents::getShakeEvent().subscribe(*cameraData->camera, &log, &CameraLog::onShake);
			Effect effect;
			// The camera track has a single modifier "m" active from 0 to 1. The tests use it only
			// to build sub-effects.
			effect.tracks = {{"camera", {{"m", 0.0f, 1.0f}}}};
			effectTemplate = load("clienteffect/camera.cef", effect);
			this->effect = play(effectTemplate);
		}

		void TearDown() override
		{
			// Unsubscribes while the camera object still exists, then drops the effect, template
			// and camera before the kit tears down the engine.
			CameraEvents::getFlashEvent().unsubscribe(*cameraData->camera, &log, &CameraLog::onFlash);
			CameraEvents::getShakeEvent().unsubscribe(*cameraData->camera, &log, &CameraLog::onShake);
			effect.reset();
			effectTemplate.reset();
			cameraOwner.reset();
			ClientEffectTest::TearDown();
		}

		// A new run-time sub-effect: what one effect object holds for the camera track.
		std::shared_ptr<SubEffect> makeSubEffect() const
		{
			// Each call gives a fresh SubEffect. The once-per-effect kinds treat each one as a new
			// effect object.
			return std::make_shared<SubEffect>(*effectTemplate->getSubEffectTemplates().front());
		}

		// One frame of the data source's camera modifiers on the camera, which has put its own
		// field of view back first.
		CameraFlags frame(float const elapsedSeconds, std::shared_ptr<EventContextOwner> const & owner = nullptr)
		{
			// Resets the field of view to 0.5 with aspect 1.5 each frame, so a zoom's value is
			// measured from that base.
			cameraOwner->setFieldOfView(0.5f, 1.5f);
			CameraFlags flags;
			cameraData->alterCameraModifiers(*cameraOwner, flags, owner, elapsedSeconds);
			return flags;
		}

		std::shared_ptr<CameraData> cameraData = std::make_shared<CameraData>();
		std::shared_ptr<ClientEffectObjectTemplate const> effectTemplate;
		std::shared_ptr<ClientEffectObject> effect;
		CameraLog log;
		std::shared_ptr<TestCamera> cameraOwner;
	};
}

using namespace CameraSubEffectModifierTestNamespace;

TEST_F(CameraSubEffectModifierTest, cameraKindsReadEveryVersionAndWriteTheNewest)
{
	// Cutscenes are installed and the file written before any cutscene modifier reads the name and
	// fetches it.
	SetupClientEngine::installCutscenes();
	kit.writeFile("cutscene/scene.cut", CutsceneFiles::lasting(2.0f));
	struct Case
	{
		char const * what;
		char const * className;
		DataFileBuilder bytes;
		std::string fields;
		std::optional<DataFileBuilder> newest;
	};
	// Version 0002 carries its own "CFLG" form after the DATA chunk. The two end() calls after
	// flags close the version form and the "SEDH" form.
	DataFileBuilder sedh0002 = wrap("SEDH", "0002").chunk("DATA").f32(2.0f, "active time").i8(0, "obey camera effect disable").end();
	flags(sedh0002, true, false, true, false).end().end();
	// Version 0000 has only an active time. It is written back as 0002 with obey on and all four
	// flags raised.
	DataFileBuilder sedh0000Newest = wrap("SEDH", "0002").chunk("DATA").f32(2.0f, "active time").i8(1, "obey camera effect disable").end();
	flags(sedh0000Newest, true, true, true, true).end().end();
	// Version 0001 adds an obey byte of 0. It is written back with obey off and all four flags
	// raised.
	DataFileBuilder sedh0001Newest = wrap("SEDH", "0002").chunk("DATA").f32(4.0f, "active time").i8(0, "obey camera effect disable").end();
	flags(sedh0001Newest, true, true, true, true).end().end();
	// Version 0000 has no obey byte, yet its newest form writes obey as 1, so reading 0000 turns
	// obey on.
	auto const transform = [](char const * const version, bool const withObey) {
		DataFileBuilder file = wrap("SMCT", version);
		file.chunk("DATA").str("head", "transform hardpoint").i32(3, "anchor type");
		vector(file, 1.0f, 2.0f, 3.0f, "anchor offset").f32(10.0f, "yaw").f32(20.0f, "pitch").f32(30.0f, "roll").i32(2, "target type");
		vector(file, 0.0f, 1.5f, 0.0f, "target offset").f32(0.5f, "leadin time").f32(2.0f, "active time").f32(0.25f, "leadout time");
		if (withObey)
			file.i8(1, "obey camera effect disable");
		return file.end().end().end();
	};
	// Each case gives a class name or alias, the input bytes, the expected description, and the
	// newest bytes to expect when written. nullopt means the input is already newest and must be
	// written back unchanged.
	std::vector<Case> const cases = {
		{"cutscene 0000: the cutscene fetched", "CameraCutsceneSubEffectModifier",
			wrap("CCSE", "0000").chunk("DATA").str("cutscene/scene.cut").end().end().end(),
			"CameraCutsceneSubEffectModifier cutscene/scene.cut obey localPlayer",
			wrap("CCSE", "0001").chunk("DATA").str("cutscene/scene.cut", "Cutscene").i8(1, "obey camera effect disable").end().end().end()},
		{"cutscene 0001 without a name", "CameraCutsceneSubEffectModifier",
			wrap("CCSE", "0001").chunk("DATA").str("", "Cutscene").i8(0, "obey camera effect disable").end().end().end(),
			"CameraCutsceneSubEffectModifier (none) localPlayer", std::nullopt},
		{"disable HUD 0000: all four flags", "CameraDisableHudSubEffectModifier",
			wrap("SEDH", "0000").chunk("DATA").f32(2.0f).end().end().end(),
			"CameraDisableHudSubEffectModifier 2 hide camera motion interaction obey localPlayer", sedh0000Newest},
		{"disable HUD 0001: all four flags", "CameraDisableHudSubEffectModifier",
			wrap("SEDH", "0001").chunk("DATA").f32(4.0f).i8(0).end().end().end(),
			"CameraDisableHudSubEffectModifier 4 hide camera motion interaction localPlayer", sedh0001Newest},
		{"disable HUD 0002: its own flags", "CameraDisableHudSubEffectModifier", sedh0002,
			"CameraDisableHudSubEffectModifier 2 hide motion localPlayer", std::nullopt},
		{"flash by its alias", "SubEffectModifierCameraFlash",
			wrap("SMCF", "0002").chunk("DATA").u32(0x80ff0000u, "startColor").u32(0xff0000ffu, "endColor").f32(0.5f, "flashPercentage").f32(0.25f, "fadeTime").str("shader/flash.sht", "flashShaderName").end().end().end(),
			"CameraFlashSubEffectModifier 80ff0000 ff0000ff 0.5 0.25 shader/flash.sht localPlayer", std::nullopt},
		{"field of view 0001 keeps obeying", "CameraFovSubEffectModifier",
			wrap("SECF", "0001").chunk("DATA").f32(45.0f).f32(0.5f).f32(2.0f).f32(0.75f).end().end().end(),
			"CameraFovSubEffectModifier 45 0.5 2 0.75 obey localPlayer",
			wrap("SECF", "0002").chunk("DATA").f32(45.0f, "field of view").f32(0.5f, "leadin time").f32(2.0f, "active time").f32(0.75f, "leadout time").i8(1, "obey camera effect disable").end().end().end()},
		{"field of view 0002", "CameraFovSubEffectModifier",
			wrap("SECF", "0002").chunk("DATA").f32(30.0f, "field of view").f32(0.0f, "leadin time").f32(1.0f, "active time").f32(0.0f, "leadout time").i8(0, "obey camera effect disable").end().end().end(),
			"CameraFovSubEffectModifier 30 0 1 0 localPlayer", std::nullopt},
		{"shake by its alias: the third value is the roll", "SubEffectModifierCameraShake",
			wrap("SEMC", "0000").form("CYAW").chunk("0000").f32(0.1f, "yaw").f32(0.2f, "pitch").f32(7.0f, "roll").f32(50.0f, "range").end().end().end().end(),
			"CameraShakeSubEffectModifier 0.1 0.2 7 50 localPlayer", std::nullopt},
		{"transform 0000 keeps obeying", "CameraTransformSubEffectModifier", transform("0000", false),
			"CameraTransformSubEffectModifier @head anchor 3 (1 2 3) angles 10 20 30 target 2 (0 1.5 0) times 0.5 2 0.25 obey localPlayer", transform("0001", true)},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// A fatal report is turned into a failure, so the remaining cases still run.
		try
		{
			std::shared_ptr<SubEffectModifier> const made = read(c.className, c.bytes);
			EXPECT_EQ(describe(*made), c.fields);
			// Cases with no newest bytes compare against their own input.
			EXPECT_EQ(written(*made), c.newest.value_or(c.bytes).toXml());
		}
		catch (FatalReport const & report)
		{
			ADD_FAILURE() << report.text;
		}
	}
	// Prints any warning texts, so an unexpected one is visible.
	EXPECT_TRUE(errors.warnings().empty()) << ::testing::PrintToString(errors.warningTexts());

	// A cutscene read without a name keeps the one it has.
	std::shared_ptr<SubEffectModifier> const kept = read("CameraCutsceneSubEffectModifier", cases.front().bytes);
	read(kept, wrap("CCSE", "0001").chunk("DATA").str("").i8(1).end().end().end());
	EXPECT_EQ(describe(*kept), "CameraCutsceneSubEffectModifier cutscene/scene.cut obey localPlayer");
}

TEST_F(CameraSubEffectModifierTest, cameraKindsStartWithTheirDefaultsAndOtherVersionsAreTheUnknownVersionReport)
{
	struct Case
	{
		char const * className;
		std::string fields;
		DataFileBuilder unknown;
	};
	// Each kind's defaults, plus a version it does not read. For the flash and the field of view
	// that version is older than the ones they read, so unknown does not only mean newer.
	std::vector<Case> const cases = {
		{"CameraCutsceneSubEffectModifier", "CameraCutsceneSubEffectModifier (none) obey singleShot localPlayer", wrap("CCSE", "0002").end().end()},
		{"CameraDisableHudSubEffectModifier", "CameraDisableHudSubEffectModifier 3 obey singleShot localPlayer", wrap("SEDH", "0003").end().end()},
		{"CameraFlashSubEffectModifier", "CameraFlashSubEffectModifier ffffff00 ffff0000 1 0 shader/e_2d_flash.sht localPlayer", wrap("SMCF", "0001").end().end()},
		{"CameraFovSubEffectModifier", "CameraFovSubEffectModifier 60 1 3 1 obey singleShot localPlayer", wrap("SECF", "0000").end().end()},
		{"CameraShakeSubEffectModifier", "CameraShakeSubEffectModifier 0.025 0.05 15 100", wrap("SEMC", "0001").end().end()},
		{"CameraTransformSubEffectModifier", "CameraTransformSubEffectModifier @ anchor 1 (0 0 0) angles 0 0 0 target 0 (0 0 0) times 1 3 1 obey singleShot localPlayer", wrap("SMCT", "0002").end().end()},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.className);
		// A kind made only by the factory shows its defaults. The flash and the shake are not
		// singleShot by default; the others are, and they also obey the switch.
		EXPECT_EQ(describe(*SubEffectModifierFactory::create(CrcString(c.className))), c.fields);
		// The test's error handler turns the unknown-version report into a thrown FatalReport.
		EXPECT_THROW(read(c.className, c.unknown), FatalReport);
	}
	// An index into this list is the anchor or target type: none 0, actor 1, target 2, hardpoint
	// 3, camera 4.
	EXPECT_EQ(CameraTransformSubEffectModifierNamespace::typeNames, (std::vector<CrcString>{CrcString("none"), CrcString("actor"), CrcString("target"), CrcString("hardpoint"), CrcString("camera")}));
}

TEST_F(CameraSubEffectModifierTest, theTransformTypesGoThroughTheEditorByName)
{
	CameraTransformSubEffectModifier made;
	DataEncoder encoder;
	made.encode(encoder);
	DataEncoder own;
	// The kind's fields sit in a sub-encoder named "CameraTransformModifier". The default anchor
	// type is "actor".
	ASSERT_TRUE(encoder.getSubEncoder("CameraTransformModifier", own));
	CrcString selection;
	EXPECT_TRUE(own.getStringSelection("anchor type", selection));
	EXPECT_EQ(selection, CrcString("actor"));
	// The hardpoint is offered only with the hardpoint anchor.
	EXPECT_FALSE(own.getString("hardpoint", selection));

	own.setStringSelection("anchor type", CameraTransformSubEffectModifierNamespace::typeNames, CrcString("hardpoint"));
	own.setString("hardpoint", CrcString("head"));
	// "sideways" is not among typeNames, and decoding gives 5, one past "camera" at index 4.
	own.setStringSelection("target type", CameraTransformSubEffectModifierNamespace::typeNames, CrcString("sideways"));
	encoder.setSubEncoder("CameraTransformModifier", own);
	made.decode(encoder);
	// "hardpoint" is index 3, and once that anchor is chosen the hardpoint name is decoded as
	// well.
	EXPECT_EQ(made.getAnchorType(), 3);
	EXPECT_EQ(made.getTransformHardpoint(), CrcString("head"));
	EXPECT_EQ(made.getTargetType(), 5);
}

TEST_F(CameraSubEffectModifierTest, aFlashSendsItsAlphaFromTheClampedPercentageAndTheWindowsLength)
{
	struct Case
	{
		float percentage;
		float windowStart;
		float windowEnd;
		std::string heard;
	};
	float const nan = std::numeric_limits<float>::quiet_NaN();
	// The percentage is clamped to 0..1 and scales the alpha of the default colours: 0.5 gives 7f,
	// and NaN or -2 gives 00. The duration heard is windowEnd minus windowStart, and the fade time
	// defaults to 0.
	std::vector<Case> const cases = {
		{0.5f, 0.0f, 2.0f, "flash 7fffff00 7fff0000 shader/e_2d_flash.sht 2 0"},
		{1.0f, 1.0f, 1.5f, "flash ffffff00 ffff0000 shader/e_2d_flash.sht 0.5 0"},
		{1.01f, 0.0f, 1.0f, "flash ffffff00 ffff0000 shader/e_2d_flash.sht 1 0"},
		{nan, 0.0f, 1.0f, "flash 00ffff00 00ff0000 shader/e_2d_flash.sht 1 0"},
		{-2.0f, 0.0f, 1.0f, "flash 00ffff00 00ff0000 shader/e_2d_flash.sht 1 0"},
		{1.0e30f, 0.0f, 1.0f, "flash ffffff00 ffff0000 shader/e_2d_flash.sht 1 0"},
		// A single shot's window is one instant.
		{1.0f, 2.0f, 2.0f, "flash ffffff00 ffff0000 shader/e_2d_flash.sht 0 0"},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.percentage);
		log.heard.clear();
		CameraFlashSubEffectModifier flash;
		flash.setFlashPercentage(c.percentage);
		std::shared_ptr<SubEffect> subEffect = makeSubEffect();
		// Applied at both the start and the end of the window with the same sub-effect, yet only
		// one flash is heard.
		flash.apply(*effect, *subEffect, c.windowStart, c.windowEnd, c.windowStart);
		flash.apply(*effect, *subEffect, c.windowStart, c.windowEnd, c.windowEnd);
		EXPECT_EQ(log.heard, (std::vector<std::string>{c.heard}));
	}
}

TEST_F(CameraSubEffectModifierTest, aShakeComesFromTheEffectsWorldPositionAndNeitherIgnoresTheSwitch)
{
	effect->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	// The switch is off, yet both the shake and the flash act: neither checks it.
	cameraData->cameraEffectsEnabled = false;
	CameraShakeSubEffectModifier shake;
	CameraFlashSubEffectModifier flash;
	std::shared_ptr<SubEffect> subEffect = makeSubEffect();
	// The second apply with the same sub-effect adds nothing. The heard shake has range 100, the
	// default angles and a duration of 1.5, the window's length.
	shake.apply(*effect, *subEffect, 0.0f, 1.5f, 0.0f);
	shake.apply(*effect, *subEffect, 0.0f, 1.5f, 0.5f);
	flash.apply(*effect, *subEffect, 0.0f, 1.5f, 0.5f);
	EXPECT_EQ(log.heard, (std::vector<std::string>{"shake (1 2 3) 100 0.025 0.05 15 1.5", "flash ffffff00 ffff0000 shader/e_2d_flash.sht 1.5 0"}));

	// Without a camera object nothing is raised.
	log.heard.clear();
	std::shared_ptr<Object> const camera = cameraData->camera;
	// A new sub-effect keeps the once-only rule from blocking this apply, so silence here comes
	// from the missing camera object. The object is put back afterwards for TearDown.
	cameraData->camera.reset();
	std::shared_ptr<SubEffect> other = makeSubEffect();
	shake.apply(*effect, *other, 0.0f, 1.0f, 0.0f);
	cameraData->camera = camera;
	EXPECT_TRUE(log.heard.empty());
}

TEST_F(CameraSubEffectModifierTest, kindsThatObeyTheSwitchDoNothingForAnEffectThatFoundItOff)
{
	CameraFovSubEffectModifier zoom;
	CameraDisableHudSubEffectModifier hud;
	CameraFlags raised;
	raised.setHideHud();
	hud.setHudFlags(raised);
	std::shared_ptr<SubEffect> subEffect = makeSubEffect();
	cameraData->cameraEffectsEnabled = false;
	// The switch is off at the first apply. The later applies with the same sub-effect also do
	// nothing: the HUD stays visible and the field of view stays at the frame's 0.5.
	zoom.apply(*effect, *subEffect, 0.0f, 0.0f, 0.0f);
	hud.apply(*effect, *subEffect, 0.0f, 0.0f, 0.0f);
	cameraData->cameraEffectsEnabled = true;
	zoom.apply(*effect, *subEffect, 0.0f, 0.0f, 0.1f);
	hud.apply(*effect, *subEffect, 0.0f, 0.0f, 0.1f);
	EXPECT_TRUE(frame(0.5f).isHudVisible());
	frame(1.0f);
	EXPECT_EQ(cameraOwner->getHorizontalFieldOfView(), 0.5f);

	// Another effect object finds it on: both act, once.
	std::shared_ptr<SubEffect> other = makeSubEffect();
	// Two applies with another sub-effect act only once.
	for (int index = 0; index < 2; ++index)
	{
		zoom.apply(*effect, *other, 0.0f, 0.0f, 0.0f);
		hud.apply(*effect, *other, 0.0f, 0.0f, 0.0f);
	}
	// The zoom has blended in to 60 degrees after its second.
	EXPECT_FALSE(frame(0.5f).isHudVisible());
	// The default zoom reaches its 60 degrees after its one-second lead-in. By now it has run 1.5
	// seconds and is holding.
	frame(1.0f);
	EXPECT_NEAR(cameraOwner->getHorizontalFieldOfView(), Math::degreesToRadians(60.0f), 1.0e-5f);
}

// The default active time of 3 raises the flags for three one-second frames; the fourth frame has
// none.
TEST_F(CameraSubEffectModifierTest, aDisableHudRaisesItsFlagsForItsActiveTime)
{
	CameraDisableHudSubEffectModifier hud;
	CameraFlags raised;
	raised.setDisableUserMotion();
	raised.setDisableUserInteraction();
	hud.setHudFlags(raised);
	std::shared_ptr<SubEffect> subEffect = makeSubEffect();
	hud.apply(*effect, *subEffect, 0.0f, 0.0f, 0.0f);
	std::vector<std::string> frames;
	for (int index = 0; index < 4; ++index)
		frames.push_back(describe(frame(1.0f)));
	EXPECT_EQ(frames, (std::vector<std::string>{" motion interaction", " motion interaction", " motion interaction", ""}));
}

TEST_F(CameraSubEffectModifierTest, aTransformAnchorsAtTheOriginForAnUnknownHardpointAndAtTheEffectForTheActor)
{
	// Builds a version 0001 transform with hardpoint "nowhere" and the given anchor type. The
	// anchor offset is (0,0,2) with a yaw of 90 degrees. The target type is 0, the times are 0, 1
	// and 0, and obey is 1.
	auto const readTransform = [](int32 const anchorType) {
		DataFileBuilder file = wrap("SMCT", "0001");
		file.chunk("DATA").str("nowhere").i32(anchorType);
		vector(file, 0.0f, 0.0f, 2.0f, "anchor offset").f32(90.0f).f32(0.0f).f32(0.0f).i32(0);
		vector(file, 0.0f, 0.0f, 0.0f, "target offset").f32(0.0f).f32(1.0f).f32(0.0f).i8(1);
		return std::static_pointer_cast<CameraTransformSubEffectModifier>(read("CameraTransformSubEffectModifier", file.end().end().end()));
	};
	// Move 2 along local z, then yaw 90 degrees: the anchor offset as a transform.
	Transform expected;
	expected.move_l(Vector(0.0f, 0.0f, 2.0f));
	expected.yaw_l(Math::degreesToRadians(90.0f));

	std::shared_ptr<SubEffect> subEffect = makeSubEffect();
	// The hardpoint is never found, so the anchor is the origin. With no lead-in, one frame puts
	// the camera at the offset.
	readTransform(CameraTransformSubEffectModifier::T_hardpoint)->apply(*effect, *subEffect, 0.0f, 0.0f, 0.0f);
	frame(0.1f);
	EXPECT_TRUE(cameraOwner->getTransform_o2p().isApproximately(expected, 1.0e-5f));

	// The effect without an action context is its own actor.
	cameraOwner->setTransform_o2p(Transform::identity);
	effect->setPosition_p(Vector(5.0f, 0.0f, 0.0f));
	std::shared_ptr<SubEffect> other = makeSubEffect();
	readTransform(CameraTransformSubEffectModifier::T_actor)->apply(*effect, *other, 0.0f, 0.0f, 0.0f);
	frame(0.1f);
	// The actor anchor puts the offset relative to the effect's own world transform.
	EXPECT_TRUE(cameraOwner->getTransform_o2p().isApproximately(effect->getTransform_o2w().multiply(expected), 1.0e-5f));
}

TEST_F(CameraSubEffectModifierTest, aCutsceneModifierStartsItsCutsceneOnce)
{
	SetupClientEngine::installCutscenes();
	kit.writeFile("cutscene/scene.cut", CutsceneFiles::lasting(2.0f));
	std::shared_ptr<SubEffectModifier> const cutscene = read("CameraCutsceneSubEffectModifier", wrap("CCSE", "0001").chunk("DATA").str("cutscene/scene.cut").i8(1).end().end().end());
	std::shared_ptr<LocalEventContext> const owner = std::make_shared<LocalEventContext>();
	CutsceneStartEvent::get().subscribe(*owner, &log, &CameraLog::onCutsceneStart);
	std::shared_ptr<SubEffect> subEffect = makeSubEffect();
	for (int index = 0; index < 3; ++index)
	{
		// Applied three times with the same sub-effect, with a frame after each. The start event
		// fires only once.
		cutscene->apply(*effect, *subEffect, 0.0f, 0.0f, 0.0f);
		frame(0.5f, owner);
	}
	EXPECT_EQ(log.heard, (std::vector<std::string>{"cutscene cutscene/scene.cut"}));
	CutsceneStartEvent::get().unsubscribe(*owner, &log, &CameraLog::onCutsceneStart);
}

TEST_F(CameraSubEffectModifierTest, cameraModifiersInAnEffectFileActWhileTheEffectPlays)
{
	Effect flashing;
	// Active from 0.5 to 1.0 with an empty shader name. The flash heard carries an empty shader
	// rather than the default one.
	ClientEffectFiles::Modifier flash = {"flash", 0.5f, 1.0f, false, false, "CameraFlashSubEffectModifier", "SMCF", "0002"};
	flash.kindData.chunk("DATA").u32(0xff0000ffu).u32(0xff00ff00u).f32(1.0f).f32(0.0f).str("").end();
	flashing.tracks = {{"camera", {flash}, "CameraSubEffectTemplate"}};
	std::shared_ptr<ClientEffectObject> const played = play(load("clienteffect/flash.cef", flashing));
	ASSERT_NE(played, nullptr);
	// At 0.25 s the modifier's window has not started.
	played->alter(0.25f);
	EXPECT_TRUE(log.heard.empty());
	played->alter(0.5f);
	played->alter(0.1f);
	// The effect passed 0.75 s and then 0.85 s, both inside the window, but the flash is heard
	// once. Its duration of 0.5 is the window's length.
	EXPECT_EQ(log.heard, (std::vector<std::string>{"flash ff0000ff ff00ff00  0.5 0"}));
}
