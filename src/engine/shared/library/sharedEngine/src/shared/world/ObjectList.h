#ifndef INCLUDED_ObjectList_H
#define INCLUDED_ObjectList_H

#include <cstddef>
#include <memory>
#include <vector>

class AlterScheduler;
class Object;

// One numbered list of a world. It alters its objects all on every update or, with an alter
// scheduler, only when each object's requested time has come. Objects added while the list
// alters wait until the pass is over.
class ObjectList
{
public:
	ObjectList(bool removeObjectsFromWorld, bool useAlterScheduler);
	// Takes the objects off from the back; with removeObjectsFromWorld, out of the world too.
	~ObjectList();
	ObjectList(ObjectList const &) = delete;
	ObjectList & operator=(ObjectList const &) = delete;

	void addObject(std::shared_ptr<Object> const & object);
	void removeObject(std::shared_ptr<Object> const & object);
	int getNumberOfObjects() const;
	std::shared_ptr<Object> const & getObject(int index);
	std::shared_ptr<Object const> getObject(int index) const;
	void alter(float elapsedSeconds);

	// Null for a list that alters everything every time.
	AlterScheduler * getAlterScheduler() const;

private:
	std::vector<std::shared_ptr<Object>> m_objects;
	bool const m_removeObjectsFromWorld;
	std::unique_ptr<AlterScheduler> const m_alterScheduler;
	std::vector<std::shared_ptr<Object>> m_pendingObjects;
	bool m_altering;
	// A pass walks the list itself, at the index its cursor holds; an entry taken off the list
	// meanwhile moves the cursors past it back and is held here until the outermost pass ends.
	// Reused by every pass, so that altering allocates nothing once warm.
	std::vector<std::ptrdiff_t *> m_cursors;
	std::vector<std::shared_ptr<Object>> m_removedDuringPass;
	std::vector<std::shared_ptr<Object>> m_objectsToRemove;
};

#endif
