#ifndef INCLUDED_ClientEffectTemplatePreload_H
#define INCLUDED_ClientEffectTemplatePreload_H

#include <memory>

class CrcString;
class ObjectTemplate;

// Loads a client-effect template (".cef") that data names ahead of its use, for the life of
// what names it (a state appearance template keeps its states' and transitions' effects).
// Until the client-effect templates bind ".cef" on the object template list and install their
// implementation, nothing is loaded: fetching an unbound kind would end the program.
class ClientEffectTemplatePreload
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName) = 0;
	};

	static void install(Implementation * implementation);
	// Empty until an implementation is installed.
	static std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName);
};

#endif
