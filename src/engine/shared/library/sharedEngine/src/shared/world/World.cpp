/*
 * Keeps a world's objects in numbered ObjectLists held in a map, each list made on first addObject
 * and sharing the world's two settings. m_objectCount is one running total over all lists, raised
 * by addObject, lowered by removeObject and set to zero when the lists are dropped. Dropping swaps
 * the map out and raises m_clearing, so lists that take their objects out of the world call back
 * into removeObject and are ignored. alter runs one list, or every list in ascending index order.
 */
#include "shared/world/World.h"

#include "shared/core/ErrorReporter.h"
#include "shared/world/ObjectList.h"

World::World(std::string const & name, bool const removeObjectsFromWorld, bool const useAlterScheduler) :
	m_name(name),
	m_objectLists(),
	m_objectCount(0),
	m_removeObjectsFromWorld(removeObjectsFromWorld),
	m_useAlterScheduler(useAlterScheduler),
	m_clearing(false)
{
}

World::~World()
{
	// A non-zero count means some added object was never removed before the world went away.
	WARNING(m_objectCount != 0, ("World::remove: world [%s] still has Objects", m_name.c_str()));
	dropLists();
}

std::string const & World::getName() const
{
	return m_name;
}

void World::addObject(std::shared_ptr<Object> const & object, int const listIndex)
{
	// operator[] inserts an empty entry for a new index, which is then filled, so a list exists
	// once anything was added to it.
	std::shared_ptr<ObjectList> & list = m_objectLists[listIndex];
	if (!list)
		list = std::make_shared<ObjectList>(m_removeObjectsFromWorld, m_useAlterScheduler);
	list->addObject(object);
	++m_objectCount;
}

void World::removeObject(std::shared_ptr<Object> const & object, int const listIndex)
{
	if (m_clearing)
		return;
	// Fatal when the list does not exist, so an object must be removed with the same index it was
	// added under.
	getExistingObjectList(listIndex).removeObject(object);
	--m_objectCount;
}

void World::removeAllObjects()
{
	dropLists();
}

// Lists leaving may take their objects out of the world, which calls back into removeObject;
// those calls are ignored while clearing.
void World::dropLists()
{
	// Saving and restoring the flag lets a nested drop, made while lists are being destroyed,
	// leave clearing on for the outer one.
	bool const wasClearing = m_clearing;
	m_clearing = true;
	std::map<int, std::shared_ptr<ObjectList>> lists;
	// The map is empty while the old lists are destroyed, so callbacks during their destruction
	// see no lists.
	lists.swap(m_objectLists);
	lists.clear();
	// Set after the drop, whatever the ignored callbacks would have done to the count.
	m_objectCount = 0;
	m_clearing = wasClearing;
}

int World::getNumberOfObjectLists() const
{
	return static_cast<int>(m_objectLists.size());
}

int World::getNumberOfObjects(int const listIndex) const
{
	auto const found = m_objectLists.find(listIndex);
	// A missing list counts as zero objects here, unlike getObject, which is fatal for it.
	return found == m_objectLists.end() ? 0 : found->second->getNumberOfObjects();
}

int World::getObjectCount() const
{
	return m_objectCount;
}

ObjectList & World::getExistingObjectList(int const listIndex) const
{
	auto const found = m_objectLists.find(listIndex);
	FATAL(found == m_objectLists.end(), ("list %d does not exist", listIndex));
	return *found->second;
}

std::shared_ptr<Object> const & World::getObject(int const index, int const listIndex)
{
	return getExistingObjectList(listIndex).getObject(index);
}

std::shared_ptr<Object const> World::getObject(int const index, int const listIndex) const
{
	return getExistingObjectList(listIndex).getObject(index);
}

std::shared_ptr<ObjectList> World::getObjectList(int const listIndex) const
{
	auto const found = m_objectLists.find(listIndex);
	// An empty pointer for an unknown index, so callers must test it.
	return found == m_objectLists.end() ? std::shared_ptr<ObjectList>() : found->second;
}

void World::alter(int const listIndex, float const elapsedSeconds)
{
	if (listIndex != -1)
	{
		// Held for the pass: an object's alter may clear the world.
		std::shared_ptr<ObjectList> const list = getObjectList(listIndex);
		if (list)
			list->alter(elapsedSeconds);
		return;
	}

	// Found again by index each step, so lists created or dropped by an alter are handled.
	for (auto next = m_objectLists.begin(); next != m_objectLists.end();)
	{
		int const index = next->first;
		// The copy keeps the list alive even when its alter drops it from the map.
		std::shared_ptr<ObjectList> const list = next->second;
		list->alter(elapsedSeconds);
		// For lists 0, 2 and 5, a list 3 made while 2 alters is next; if 5 is dropped meanwhile
		// the loop ends.
		next = m_objectLists.upper_bound(index);
	}
}
