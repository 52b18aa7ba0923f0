#include "shared/world/ObjectList.h"

#include "shared/object/Object.h"
#include "shared/world/AlterScheduler.h"

#include <algorithm>

ObjectList::ObjectList(bool const removeObjectsFromWorld, bool const useAlterScheduler) :
	m_objects(),
	m_removeObjectsFromWorld(removeObjectsFromWorld),
	m_alterScheduler(useAlterScheduler ? std::make_unique<AlterScheduler>() : nullptr),
	m_pendingObjects(),
	m_altering(false),
	m_alterCopy(),
	m_objectsToRemove()
{
}

ObjectList::~ObjectList()
{
	while (!m_objects.empty())
	{
		// Off the list first: leaving the world may call back into it.
		std::shared_ptr<Object> const object = std::move(m_objects.back());
		m_objects.pop_back();
		if (m_alterScheduler)
			m_alterScheduler->removeObject(object);
		if (m_removeObjectsFromWorld && object->isInWorld())
			object->removeFromWorld();
	}
}

void ObjectList::addObject(std::shared_ptr<Object> const & object)
{
	if (m_altering)
	{
		m_pendingObjects.push_back(object);
		return;
	}
	m_objects.push_back(object);
	if (m_alterScheduler)
		m_alterScheduler->scheduleAlter(object, 0.0f);
}

void ObjectList::removeObject(std::shared_ptr<Object> const & object)
{
	// Held: the caller's pointer may be one of the entries erased below.
	std::shared_ptr<Object> const removed = object;
	if (m_alterScheduler)
		m_alterScheduler->removeObject(removed);
	m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), removed), m_objects.end());
	m_pendingObjects.erase(std::remove(m_pendingObjects.begin(), m_pendingObjects.end(), removed), m_pendingObjects.end());
}

int ObjectList::getNumberOfObjects() const
{
	return static_cast<int>(m_objects.size());
}

std::shared_ptr<Object> const & ObjectList::getObject(int const index)
{
	return m_objects[static_cast<size_t>(index)];
}

std::shared_ptr<Object const> ObjectList::getObject(int const index) const
{
	return m_objects[static_cast<size_t>(index)];
}

void ObjectList::alter(float const elapsedSeconds)
{
	// A pass started from inside a pass of this list works on vectors of its own.
	std::vector<std::shared_ptr<Object>> nestedCopy;
	std::vector<std::shared_ptr<Object>> nestedToRemove;
	bool const nested = m_altering;
	std::vector<std::shared_ptr<Object>> & objects = nested ? nestedCopy : m_alterCopy;
	std::vector<std::shared_ptr<Object>> & objectsToRemove = nested ? nestedToRemove : m_objectsToRemove;

	m_altering = true;
	if (m_alterScheduler)
		m_alterScheduler->alter(objectsToRemove, elapsedSeconds);
	else
	{
		objects.assign(m_objects.begin(), m_objects.end());
		for (std::shared_ptr<Object> const & object : objects)
		{
			if (!object->isInWorld())
				continue;
			if (object->alter(elapsedSeconds) == -1.0f && m_removeObjectsFromWorld)
				objectsToRemove.push_back(object);
		}
		objects.clear();
	}
	m_altering = nested;

	if (!m_altering)
	{
		for (std::shared_ptr<Object> const & object : m_pendingObjects)
		{
			m_objects.push_back(object);
			if (m_alterScheduler)
				m_alterScheduler->scheduleAlter(object, 0.0f);
		}
		m_pendingObjects.clear();
	}

	// Taken aside: leaving the world may start another pass of this list.
	std::vector<std::shared_ptr<Object>> removing;
	removing.swap(objectsToRemove);
	for (std::shared_ptr<Object> const & object : removing)
		if (object->isInWorld())
			object->removeFromWorld();
	removing.clear();
	if (objectsToRemove.empty())
		objectsToRemove.swap(removing);
}

AlterScheduler * ObjectList::getAlterScheduler() const
{
	return m_alterScheduler.get();
}
