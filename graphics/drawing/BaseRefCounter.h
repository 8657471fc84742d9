#pragma once
// Reference-counted root of the service interfaces handed across the library
// boundary (fonts, image caches, metafiles).
#include "graphics/Export.h"

namespace NSBase
{

    class GRAPHICS_EXPORT CBaseRefCounter
    {
    public:
        CBaseRefCounter() = default;
        CBaseRefCounter(const CBaseRefCounter&) = default;
        CBaseRefCounter& operator=(const CBaseRefCounter&) = default;
        virtual ~CBaseRefCounter();
        // Adds one and answers the new count.
        virtual int AddRef();
        // Subtracts one; at 0 the object destroys itself. Answers the new count.
        virtual int Release();

    protected:
        int m_lRef = 1;
    };

    // Points a holder's slot at the object: a reference to it is taken first,
    // then the one to the object it replaces is dropped (either may be null).
    template<class T>
    void ReplaceRef(T*& slot, T* object)
    {
        if (object) object->AddRef();
        if (slot) slot->Release();
        slot = object;
    }

    // Destroys the object at once, whatever its count; null is ignored.
    GRAPHICS_EXPORT void Release(CBaseRefCounter* object);

}  // namespace NSBase
