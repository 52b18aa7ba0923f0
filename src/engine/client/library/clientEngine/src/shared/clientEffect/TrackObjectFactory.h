#ifndef INCLUDED_TrackObjectFactory_H
#define INCLUDED_TrackObjectFactory_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/GenericFactory.h"

#include <memory>

// What the sub-effect template and modifier factories are: a static facade over one
// GenericFactory keyed by the CRC of a class name (so several names, the aliases, may bind
// one kind), fatal for a key that is not bound. Install makes it under its name, and the
// exit-chain entry of that name destroys it; before install, every use but isInstalled and
// isBound is fatal. Every object made is initialized before it is handed out.
template <typename T, char const * const * Name>
class TrackObjectFactory
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)();

	static void install()
	{
		FATAL(ms_factory, ("%s is already installed", *Name));
		ms_factory = new GenericFactory<T>(*Name, true);
		ExitChain::add(remove, *Name);
	}

	static bool isInstalled()
	{
		return ms_factory != nullptr;
	}

	// Fatal for a name whose CRC is bound already.
	static void bind(CrcString const & className, CreateFunction const createFunction)
	{
		getFactory().bind(className.getCrc(), createFunction);
	}

	// Fatal for a name that is not bound.
	static void unbind(CrcString const & className)
	{
		getFactory().unbind(className.getCrc());
	}

	static bool isBound(CrcString const & className)
	{
		return ms_factory && ms_factory->isBound(className.getCrc());
	}

	// The new object, initialized; fatal for a name that is not bound.
	static std::shared_ptr<T> create(CrcString const & className)
	{
		std::shared_ptr<T> const created = getFactory().create(className.getCrc());
		if (created)
			created->initialize();
		return created;
	}

private:
	static void remove()
	{
		delete ms_factory;
		ms_factory = nullptr;
	}

	static GenericFactory<T> & getFactory()
	{
		FATAL(!ms_factory, ("not installed"));
		return *ms_factory;
	}

	static inline GenericFactory<T> * ms_factory = nullptr;
};

#endif
