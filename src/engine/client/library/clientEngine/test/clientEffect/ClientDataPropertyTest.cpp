#include "../graphics/WorldTestKit.h"

#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/GraphicsWorld.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

#include "clientTestSupport/NullClientData.h"

#include <memory>

namespace ClientDataPropertyTestNamespace
{
	class ClientDataPropertyTest : public WorldTest
	{
	protected:
		void SetUp() override
		{
			install();
			m_object = std::make_shared<Object>();
		}

		void TearDown() override
		{
			if (m_object->isInWorld())
				m_object->removeFromWorld();
			m_object.reset();
			WorldTest::TearDown();
		}

		void setSource(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & source)
		{
			ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_object, source);
		}

		std::shared_ptr<Object> m_object;
	};
}

using namespace ClientDataPropertyTestNamespace;

TEST_F(ClientDataPropertyTest, aGraphicsWorldsNotificationSetsTheWorldTheQueryAnswersAndTakesItAwayAgain)
{
	std::shared_ptr<GraphicsWorld> const world = std::make_shared<GraphicsWorld>("test");
	ClientDataProperty::addIfMissing(*m_object);
	EXPECT_EQ(GetGraphicsWorldQuery::query(*m_object), nullptr);

	m_object->addNotification(world->getObjectNotification(), true);
	m_object->addToWorld();
	EXPECT_EQ(GetGraphicsWorldQuery::query(*m_object), world);

	m_object->removeFromWorld();
	EXPECT_EQ(GetGraphicsWorldQuery::query(*m_object), nullptr);

	// The property keeps only a weak link: a world that is gone is answered as none.
	m_object->addToWorld();
	GraphicsWorld::getSetGraphicsWorldEvent().fire(*m_object, std::make_shared<GraphicsWorld>("short-lived"));
	EXPECT_EQ(GetGraphicsWorldQuery::query(*m_object), nullptr);
	m_object->removeFromWorld();
}

TEST_F(ClientDataPropertyTest, theDataSourceIsHeldWeaklyAndAnObjectWithoutThePropertyAnswersTheDefault)
{
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const fallback = std::make_shared<NullClientData>();
	// No property: nobody answers, so the asker's default stands and a source fired is lost.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> source = std::make_shared<NullClientData>();
	setSource(source);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object), nullptr);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object, fallback), fallback);
	EXPECT_EQ(GetGraphicsWorldQuery::query(*m_object), nullptr);

	ClientDataProperty::addIfMissing(*m_object);
	setSource(source);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object, fallback), source);

	// The owner of the source lets it go: the object does not keep it alive.
	source.reset();
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object, fallback), nullptr);
}

TEST_F(ClientDataPropertyTest, anObjectGetsOnePropertyAndRemovingItTakesItsAnswersAway)
{
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const source = std::make_shared<NullClientData>();
	ClientDataProperty::addIfMissing(*m_object);
	setSource(source);
	Property const * const property = m_object->getProperty(Crc::calculate("ClientDataProperty")).get();
	ASSERT_TRUE(property);
	EXPECT_EQ(ClientDataProperty::getClassPropertyId(), Crc::calculate("ClientDataProperty"));
	EXPECT_STREQ(property->getPropertyName(), "ClientDataProperty");
	EXPECT_FALSE(property->needsAlter());

	// A second give keeps the first property and what it holds.
	ClientDataProperty::addIfMissing(*m_object);
	EXPECT_EQ(m_object->getNumberOfProperties(), 1);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object), source);

	m_object->removeProperty(m_object->getProperty(ClientDataProperty::getClassPropertyId()));
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object), nullptr);
	// Nothing is left subscribed: the event finds no handler of a property that is gone.
	setSource(source);
	EXPECT_EQ(GetClientDataInterfaceQuery::query(*m_object), nullptr);
}
