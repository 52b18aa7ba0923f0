#ifndef INCLUDED_Rtti_H
#define INCLUDED_Rtti_H

#include "shared/core/Types.h"

namespace qel
{
	// Type tests without the language's run-time type information. Each class that takes
	// part has one static id: the CRC-32C of its defining file and line.
	class Rtti
	{
	public:
		virtual ~Rtti() = default;
		virtual bool isTypeOf(uint32 typeId) const;

		static uint32 makeTypeId(char const * fileAndLine);
	};

	template <typename T, typename U>
	T * rtti_cast(U * object)
	{
		return (object && object->isTypeOf(T::getStaticTypeId())) ? static_cast<T *>(object) : nullptr;
	}
}

#define QEL_RTTI_STRINGIFY2(x) #x
#define QEL_RTTI_STRINGIFY(x) QEL_RTTI_STRINGIFY2(x)

// In the class body: QEL_RTTI_DECLARE(Base)
#define QEL_RTTI_DECLARE(Base) \
	public: \
		static uint32 getStaticTypeId(); \
		bool isTypeOf(uint32 typeId) const override { return typeId == getStaticTypeId() || Base::isTypeOf(typeId); } \
	private:

// In one source file: QEL_RTTI_DEFINE(Class)
#define QEL_RTTI_DEFINE(Class) \
	uint32 Class::getStaticTypeId() \
	{ \
		static uint32 const typeId = qel::Rtti::makeTypeId(__FILE__ "@" QEL_RTTI_STRINGIFY(__LINE__)); \
		return typeId; \
	}

#endif
