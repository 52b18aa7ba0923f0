#ifndef INCLUDED_AudioWorld_H
#define INCLUDED_AudioWorld_H

#include "shared/object/ObjectNotification.h"

#include <memory>

class AudioWorld;
class World;

// Puts an object into list 0 of the audio world when it enters the game world and takes it
// out when it leaves; the other notifications keep the base's behaviour, and moves are not
// its concern (the sound property follows them).
class AudioWorldObjectNotification : public ObjectNotification
{
public:
	explicit AudioWorldObjectNotification(AudioWorld & audioWorld);

	void addedToWorld(std::shared_ptr<Object> const & object) override;
	void removedFromWorld(std::shared_ptr<Object> const & object) override;
	bool hearsTransformChanges() const override;

private:
	AudioWorld & m_audioWorld;
};

// The objects that carry sounds while they are in the game world ("Audio::ms_audioWorld"),
// and the notification that keeps them there. Nothing reads them yet; going, it takes the
// notification off every object it holds before the notification goes.
class AudioWorld
{
public:
	AudioWorld();
	~AudioWorld();
	AudioWorld(AudioWorld const &) = delete;
	AudioWorld & operator=(AudioWorld const &) = delete;

	World & getWorld();
	ObjectNotification & getNotification();

private:
	std::unique_ptr<World> m_world;
	std::unique_ptr<AudioWorldObjectNotification> m_notification;
};

#endif
