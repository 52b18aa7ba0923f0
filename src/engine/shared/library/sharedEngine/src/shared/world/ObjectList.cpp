#include "shared/world/ObjectList.h"

#include "shared/object/Object.h"
#include "shared/world/AlterScheduler.h"

#include <algorithm>

namespace ObjectListNamespace
{
	// A pass's cursor, known to removeObject until the pass ends, however it ends.
	class CursorInPlace
	{
	public:
		CursorInPlace(std::vector<std::ptrdiff_t *> & cursors, std::ptrdiff_t & cursor) : m_cursors(cursors) { m_cursors.push_back(&cursor); }
		~CursorInPlace() { m_cursors.pop_back(); }
		CursorInPlace(CursorInPlace const &) = delete;
		CursorInPlace & operator=(CursorInPlace const &) = delete;

	private:
		std::vector<std::ptrdiff_t *> & m_cursors;
	};
}

using namespace ObjectListNamespace;

ObjectList::ObjectList(bool const removeObjectsFromWorld, bool const useAlterScheduler) :
	m_objects(),
	m_removeObjectsFromWorld(removeObjectsFromWorld),
	m_alterScheduler(useAlterScheduler ? std::make_unique<AlterScheduler>() : nullptr),
	m_pendingObjects(),
	m_altering(false),
	m_cursors(),
	m_removedDuringPass(),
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
	for (size_t i = 0; i < m_objects.size();)
	{
		if (m_objects[i] != removed)
		{
			++i;
			continue;
		}
		// A pass under way keeps its place: the entries after this one move down by one.
		for (std::ptrdiff_t * const cursor : m_cursors)
			if (static_cast<std::ptrdiff_t>(i) <= *cursor)
				--*cursor;
		if (!m_cursors.empty())
			m_removedDuringPass.push_back(std::move(m_objects[i]));
		m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
	}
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
	// A pass started from inside a pass of this list gathers its removals apart.
	std::vector<std::shared_ptr<Object>> nestedToRemove;
	bool const nested = m_altering;
	std::vector<std::shared_ptr<Object>> & objectsToRemove = nested ? nestedToRemove : m_objectsToRemove;

	m_altering = true;
	if (m_alterScheduler)
		m_alterScheduler->alter(objectsToRemove, elapsedSeconds);
	else
	{
		// The list itself is walked, without a copy of it: an object taken off the list while it
		// alters is held aside (removeObject), so it outlives its own alter.
		std::ptrdiff_t cursor = 0;
		{
			CursorInPlace const inPlace(m_cursors, cursor);
			for (; cursor < static_cast<std::ptrdiff_t>(m_objects.size()); ++cursor)
			{
				Object & object = *m_objects[static_cast<size_t>(cursor)];
				if (!object.isInWorld())
					continue;
				if (object.alter(elapsedSeconds) == -1.0f && m_removeObjectsFromWorld)
					objectsToRemove.push_back(object.shared_from_this());
			}
		}
		if (m_cursors.empty())
		{
			// Taken aside: an object let go here may take another off the list.
			std::vector<std::shared_ptr<Object>> released;
			released.swap(m_removedDuringPass);
			released.clear();
			if (m_removedDuringPass.empty())
				m_removedDuringPass.swap(released);
		}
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
