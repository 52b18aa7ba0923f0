/*
 * An AudioWorld owns a World whose object list 0 copies which game objects carry its notification:
 * addedToWorld adds an object there and removedFromWorld takes it out. The notification is built
 * in the constructor body because it holds a reference to the AudioWorld itself.
 */
#include "shared/audio/AudioWorld.h"

#include "shared/object/Object.h"
#include "shared/world/ObjectList.h"
#include "shared/world/World.h"

#include <vector>

AudioWorldObjectNotification::AudioWorldObjectNotification(AudioWorld & audioWorld) :
	ObjectNotification(),
	m_audioWorld(audioWorld)
{
}

void AudioWorldObjectNotification::addedToWorld(std::shared_ptr<Object> const & object)
{
	m_audioWorld.getWorld().addObject(object, 0);
}

void AudioWorldObjectNotification::removedFromWorld(std::shared_ptr<Object> const & object)
{
	m_audioWorld.getWorld().removeObject(object, 0);
}

bool AudioWorldObjectNotification::hearsTransformChanges() const
{
	return false;
}

// ======================================================================

// The world does not take its objects out of the game world: it only mirrors who is there.
AudioWorld::AudioWorld() :
	m_world(std::make_unique<World>("Audio::ms_audioWorld", false, false)),
	m_notification()
{
	m_notification = std::make_unique<AudioWorldObjectNotification>(*this);
}

// The order matters: the notification comes off every listed object before it is destroyed, so no
// object keeps a pointer to it. Only after that are the objects removed and the world destroyed.
AudioWorld::~AudioWorld()
{
	if (std::shared_ptr<ObjectList> const list = m_world->getObjectList(0))
	{
		std::vector<std::shared_ptr<Object>> objects;
		for (int i = 0; i < list->getNumberOfObjects(); ++i)
			objects.push_back(list->getObject(i));
		for (std::shared_ptr<Object> const & object : objects)
			object->removeNotification(m_notification.get(), false);
	}
	m_notification.reset();
	m_world->removeAllObjects();
	m_world.reset();
}

World & AudioWorld::getWorld()
{
	return *m_world;
}

ObjectNotification & AudioWorld::getNotification()
{
	return *m_notification;
}
