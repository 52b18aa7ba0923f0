#ifndef INCLUDED_BoundCallback_H
#define INCLUDED_BoundCallback_H

#include <cstring>

// An object together with one of its member functions, kept by value and never owning the
// object. Two callbacks are equal when they name the same function of the same object, so
// a request can be found again by the callback it was made with.
//
//   BoundCallback<std::string const &> const callback(this, &LoginPage::onNameEntered);
//   callback("name");
template <typename... Arguments>
class BoundCallback
{
public:
	BoundCallback() :
		m_object(nullptr),
		m_function(),
		m_thunk(nullptr)
	{
	}

	template <typename Object>
	BoundCallback(Object * const object, void (Object::*function)(Arguments...)) :
		m_object(object),
		m_function(),
		m_thunk(&thunk<Object>)
	{
		static_assert(sizeof(function) <= sizeof(m_function), "unexpected member-function pointer size");
		memcpy(m_function, &function, sizeof(function));
	}

	explicit operator bool() const
	{
		return m_object != nullptr;
	}

	void operator()(Arguments... arguments) const
	{
		if (m_object)
			m_thunk(m_object, m_function, arguments...);
	}

	bool operator==(BoundCallback const & rhs) const
	{
		return m_object == rhs.m_object && m_thunk == rhs.m_thunk && memcmp(m_function, rhs.m_function, sizeof(m_function)) == 0;
	}

private:
	typedef void (*Thunk)(void * object, unsigned char const * function, Arguments... arguments);

	template <typename Object>
	static void thunk(void * const object, unsigned char const * const functionBytes, Arguments... arguments)
	{
		void (Object::*function)(Arguments...);
		memcpy(&function, functionBytes, sizeof(function));
		(static_cast<Object *>(object)->*function)(arguments...);
	}

	void * m_object;
	unsigned char m_function[2 * sizeof(void *)];
	Thunk m_thunk;
};

#endif
