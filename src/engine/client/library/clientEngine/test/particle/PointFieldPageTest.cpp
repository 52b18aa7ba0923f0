/*
 * Checks the point-field modifier's mode that aims through a control of a UI page. Reading the
 * modifier finds the named control in the page file and keeps its page rectangle. At play time the
 * point lies on the camera's ray through that rectangle's centre. The fixture writes the page,
 * reads the modifier from bytes in memory and builds an emitter owned by a shown object, which
 * must be released before the base teardown. The camera reaches the field only through client data
 * fired on that owner object.
 */
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/Camera.h"
#include "shared/particle/ParticleAppearance.h"
#include "shared/particle/ParticleAppearanceTemplate.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/particle/PointFieldParticleModifier.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Frustum.h"
#include "shared/object/Object.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/ParticleFiles.h"
#include "clientTestSupport/UiPageTestKit.h"

#include <memory>
#include <string>

using namespace UiPageTestKit;

namespace PointFieldPageTestNamespace
{
	// A camera that draws nothing.
	class StillCamera : public Camera
	{
	public:
		// Only render is overridden; the test uses the camera's transform and frustum, not its
		// drawing.
		void render(RenderInterface &) override {}
	};

	// The pages and the particle parts; the page "ui/field.uip" holds "Target" at (100, 60),
	// 40 by 20, inside "Panel" at (10, 20).
	class PointFieldPageTest : public UiPageFixture
	{
	protected:
		void installKinds() override
		{
			// The particle kinds must be installed for the factory to read the field.
			SetupClientEngine::installParticles();
		}

		// The effect goes before the particle pool.
		void TearDown() override
		{
			m_owner.reset();
			UiPageFixture::TearDown();
		}

		void writePage()
		{
			DataFileBuilder tree;
			openPage(tree, 480, 320);
			// "FLDC" and "BNDC" are empty kind forms before each control's common block; the order
			// of the closes nests Target inside Panel.
			emptyKindForm(tree, "FLDC");
			openCommon(tree, Common("Panel").at(10, 20).size(300, 200));
			emptyKindForm(tree, "BNDC");
			openCommon(tree, Common("Target").at(100, 60).size(40, 20));
			closeCommon(tree);
			closeCommon(tree);
			closePage(tree);
			// Written as XML under the name that the field's file refers to.
			kit.writeFile("ui/field.uip", tree.toXml());
		}

		std::shared_ptr<PointFieldParticleModifier> readField(char const * const controlName)
		{
			ParticleFiles::PointField field;
			// Mode 1 with an offset of (0, 0, 5), naming the page and the control to look up while
			// reading.
			field.locationMode = 1;
			field.point = Vector(0.0f, 0.0f, 5.0f);
			field.uiPageFileName = "ui/field.uip";
			field.controlName = controlName;
			field.curves = {ParticleFiles::curve({{0.0f, 1.0f}}), ParticleFiles::curve({{0.0f, 1.0f}}), ParticleFiles::curve({{0.0f, 0.0f}}), ParticleFiles::curve({{0.0f, 0.0f}})};
			std::string const bytes = ParticleFiles::modifier(ParticleFiles::pointField(field)).toIff();
			// The name given here is the one the warnings report.
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("appearance/field.prt", bytes.data(), static_cast<int32>(bytes.size()));
			return std::static_pointer_cast<PointFieldParticleModifier>(ParticleModifierFactory::create(*reader));
		}

		// An emitter in world space of an effect shown by an object.
		ParticleEmitter & makeEmitter()
		{
			ParticleFiles::Emitter emitter;
			// With rate 0 the emitter makes no particles of its own.
			emitter.generationRate = 0.0f;
			emitter.particleSpace = 2;
			kit.writeFile("appearance/shown.prt", ParticleFiles::effectFile({emitter}).toIff());
			std::shared_ptr<AppearanceTemplate const> const effect = AppearanceTemplateList::fetch(CrcString("appearance/shown.prt"));
			// Kept in m_owner so that the appearance and the returned emitter reference stay alive
			// for the whole test.
			m_owner = std::make_shared<Object>();
			m_owner->setAppearance(std::static_pointer_cast<ParticleAppearanceTemplate const>(effect)->createAppearance(m_owner.get()));
			return *static_cast<ParticleAppearance &>(*m_owner->getAppearance()).getEmitters().at(0);
		}

		std::shared_ptr<Object> m_owner;
	};
}

using namespace PointFieldPageTestNamespace;

TEST_F(PointFieldPageTest, theCameraModeFindsItsControlWhenReadAndAimsThroughItsCentre)
{
	writePage();
	std::shared_ptr<PointFieldParticleModifier> const field = readField("Target");
	ASSERT_TRUE(field->getUiPage());
	std::shared_ptr<UiControl> const control = field->getUiPage()->findControl(CrcString("Target"));
	ASSERT_TRUE(control);
	// The expected rectangle comes from the page the field itself holds.
	IntRectangle const expected = control->getPageRectangle();
	EXPECT_EQ(field->getControlRectangle().getX0(), expected.getX0());
	EXPECT_EQ(field->getControlRectangle().getY0(), expected.getY0());
	EXPECT_EQ(field->getControlRectangle().getX1(), expected.getX1());
	EXPECT_EQ(field->getControlRectangle().getY1(), expected.getY1());
	EXPECT_EQ(expected.getWidth(), 40);
	EXPECT_TRUE(errors->warnings.empty());

	// Without a data source the point is the origin.
	ParticleEmitter & emitter = makeEmitter();
	// The owner has no client data yet.
	EXPECT_EQ(field->getPointPosition(&emitter), Vector());

	// With one: on the camera's ray through the control's centre, offset in camera space.
	std::shared_ptr<StillCamera> const camera = std::make_shared<StillCamera>();
	camera->setPosition_p(Vector(1.0f, 2.0f, 3.0f));
	camera->yaw_o(0.5f);
	std::shared_ptr<CameraClientData> const source = std::make_shared<CameraClientData>(camera);
	// Firing the event on the owner is what gives the field its camera.
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_owner, source);
	// The control is 40 by 20, so its centre is 20 across and 10 down from its first corner.
	Vector const ray = camera->getFrustum()->reverseProject(expected.getX0() + 20, expected.getY0() + 10);
	Vector const point = field->getPointPosition(&emitter);
	// In camera space the point is the ray's point plus the offset of 5 along z.
	Vector const inCamera = camera->getTransform_o2w().rotateTranslate_p2l(point);
	EXPECT_NEAR(inCamera.x, ray.x, 0.0001f);
	EXPECT_NEAR(inCamera.y, ray.y, 0.0001f);
	EXPECT_NEAR(inCamera.z, 5.0f + ray.z, 0.0001f);
	// The ray points ahead and leans sideways, so the checks above are not met by chance.
	EXPECT_GT(ray.z, 0.5f);
	EXPECT_NE(ray.x, 0.0f);

	// The clone keeps the rectangle but not the page.
	std::shared_ptr<PointFieldParticleModifier const> const copy = std::static_pointer_cast<PointFieldParticleModifier const>(field->clone());
	// The clone keeps the rectangle, so it still aims correctly without holding the page.
	EXPECT_FALSE(copy->getUiPage());
	EXPECT_EQ(copy->getControlRectangle().getX1(), expected.getX1());
}

TEST_F(PointFieldPageTest, aMissingControlWarnsNamingTheFileTheControlAndThePage)
{
	writePage();
	// No control of the page is named "Gone".
	std::shared_ptr<PointFieldParticleModifier> const field = readField("Gone");
	EXPECT_EQ(errors.countWarningsContaining("appearance/field.prt: Could not find control named 'Gone' in ui/field.uip"), 1u);
	// When the control is not found, the rectangle stays empty.
	EXPECT_EQ(field->getControlRectangle().getWidth(), 0);
}
