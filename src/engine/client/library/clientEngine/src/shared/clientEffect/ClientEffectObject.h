#ifndef INCLUDED_ClientEffectObject_H
#define INCLUDED_ClientEffectObject_H

#include "shared/clientEffect/property/ClientDataProperty.h"

#include <memory>

// Client effects placed by the session model.
class ClientEffectObject
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner) = 0;
		virtual void clearPlayedOncePerSession() {}
		virtual std::shared_ptr<Object> createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const &, CrcString const &, std::shared_ptr<Object> const &, std::shared_ptr<Object> const &, Transform const &) { return {}; }
	};

	static void install(Implementation * implementation);
	// Forgets the effects played once in this session (a new login plays them again).
	static void clearPlayedOncePerSession();
	// Empty when no effect was made.
	static std::shared_ptr<Object> create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner);
	// An effect that follows the target at the offset; empty when no effect was made.
	static std::shared_ptr<Object> createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & owner, Transform const & offset);
};

#endif
