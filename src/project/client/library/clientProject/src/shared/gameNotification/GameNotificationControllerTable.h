#ifndef INCLUDED_GameNotificationControllerTable_H
#define INCLUDED_GameNotificationControllerTable_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class GameNotificationController;
class GameNotificationControllerSerializer;
class GameNotificationManagementInterface;
class GameNotificationTemplate;
class Object;

// The registry of the game notifications' controller kinds and the table that switches each
// on or off, gives it its template and holds its settings.
//
// Each kind registers at set-up under its tag and name, with the function that makes its
// controllers and the one serializer that keeps its settings; the kinds unregister on the
// ExitChain before the table checks that none is left. The table's file is read on the
// ProjectInitializeChain (dropped on the ResetChain) and lists the kinds in any order:
//
//   FORM "GNCT" > FORM "0000" > FORM "PGNC" > entries, each
//     FORM "GNCT" > CHUNK "DATA": int8 enabled
//                 > FORM "GNOT": the kind's template
//                 > the kind's own block, named by its tag, read by its serializer
//
// The first entry of a tag counts (its serializer reads every one). A kind without an entry,
// or with enabled 0, is never made. Registry and data errors are fatal, as a broken table
// would be everywhere.
class GameNotificationControllerTable
{
public:
	typedef std::shared_ptr<GameNotificationController> (*CreateFunction)(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager);

	static char const * const cms_fileName;

	// Puts the reading on the ProjectInitializeChain, the dropping of what was read on the
	// ResetChain and the check for kinds left registered on the ExitChain, each as
	// "GameNotificationControllerTable".
	static void install();

	// Registering a tag twice and unregistering one never registered are fatal.
	static void registerController(Tag tag, CrcString const & name, CreateFunction create, std::shared_ptr<GameNotificationControllerSerializer> const & serializer);
	static void unregisterController(Tag tag);

	// Every kind registers this for its class: it makes the class with the three arguments.
	template <class Controller>
	static std::shared_ptr<GameNotificationController> createPlayerNotificationController(std::shared_ptr<GameNotificationTemplate const> const & notificationTemplate, std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager)
	{
		return std::make_shared<Controller>(notificationTemplate, player, manager);
	}

	// The kind of that name when it is registered, read and enabled; whether the player
	// switched it off is not asked. Null otherwise.
	static std::shared_ptr<GameNotificationController> createController(std::shared_ptr<Object> const & player, CrcString const & name, std::shared_ptr<GameNotificationManagementInterface> const & manager);
	// Appends a controller of every kind read and enabled, in tag order, but for those the
	// player's account switched off ("notificationDisabled_" and the kind's name).
	static void createControllers(std::shared_ptr<Object> const & player, std::shared_ptr<GameNotificationManagementInterface> const & manager, std::vector<std::shared_ptr<GameNotificationController>> & out);

	// Reads the table from a reader at its outer form; another version is fatal, and so is a
	// kind's block of a tag nobody registered.
	static void load(DataFileReadInterface & reader);

private:
	static void loadFile();
	static void reset();
	static void remove();
};

#endif
