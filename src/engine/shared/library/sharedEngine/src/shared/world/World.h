#ifndef INCLUDED_World_H
#define INCLUDED_World_H

#include <map>
#include <memory>
#include <string>

class Object;
class ObjectList;

// A named container of objects in numbered lists, each created on first use, that alters
// its objects once a frame. Objects usually enter and leave the lists by themselves, through
// a WorldObjectNotification.
class World
{
public:
	World(std::string const & name, bool removeObjectsFromWorld, bool useAlterScheduler);
	// Warns when objects are still counted, then drops the lists as removeAllObjects does.
	~World();
	World(World const &) = delete;
	World & operator=(World const &) = delete;

	std::string const & getName() const;

	void addObject(std::shared_ptr<Object> const & object, int listIndex);
	// Ignored while the world is being cleared.
	void removeObject(std::shared_ptr<Object> const & object, int listIndex);
	void removeAllObjects();

	int getNumberOfObjectLists() const;
	int getNumberOfObjects(int listIndex) const;
	int getObjectCount() const;
	std::shared_ptr<Object> const & getObject(int index, int listIndex);
	std::shared_ptr<Object const> getObject(int index, int listIndex) const;
	std::shared_ptr<ObjectList> getObjectList(int listIndex) const;

	// List index -1 alters every list in ascending order.
	void alter(int listIndex, float elapsedSeconds);

private:
	ObjectList & getExistingObjectList(int listIndex) const;
	void dropLists();

	std::string const m_name;
	std::map<int, std::shared_ptr<ObjectList>> m_objectLists;
	int m_objectCount;
	bool const m_removeObjectsFromWorld;
	bool const m_useAlterScheduler;
	bool m_clearing;
};

#endif
