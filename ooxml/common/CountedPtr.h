#pragma once
// NSCommon::counted_ptr: the shared pointer of the presentation and package
// models: the object pointer and a separately allocated use count shared by
// every pointer to that object. The object is deleted (through its virtual
// destructor where it has one) together with the count when a release brings
// the count below 1. Used by one thread at a time: the count is a plain int.
#include <type_traits>
#include <utility>

namespace NSCommon
{
    template<class T>
    class counted_ptr
    {
        template<class U>
        friend class counted_ptr;

    public:
        counted_ptr() noexcept = default;
        // Takes ownership of a newly allocated object with a count of 1.
        explicit counted_ptr(T* pointer) { Reset(pointer); }
        counted_ptr(const counted_ptr& other) noexcept { Share(other.m_pData, other.m_pCount); }
        counted_ptr(counted_ptr&& other) noexcept : m_pData(other.m_pData), m_pCount(other.m_pCount)
        {
            other.m_pData = nullptr;
            other.m_pCount = nullptr;
        }
        // Shares an object of a derived class.
        template<class U>
        requires std::is_convertible_v<U*, T*> counted_ptr(const counted_ptr<U>& other)
        noexcept { Share(other.m_pData, other.m_pCount); }

        ~counted_ptr() { Release(); }

        counted_ptr& operator=(const counted_ptr& other) noexcept
        {
            Assign(other);
            return *this;
        }
        counted_ptr& operator=(counted_ptr&& other) noexcept
        {
            if (&other != this)
            {
                Release();
                m_pData = other.m_pData;
                m_pCount = other.m_pCount;
                other.m_pData = nullptr;
                other.m_pCount = nullptr;
            }
            return *this;
        }
        template<class U>
        requires std::is_convertible_v<U*, T*> counted_ptr& operator=(const counted_ptr<U>& other) noexcept
        {
            if (other.m_pCount) ++*other.m_pCount;
            Release();
            Share(other.m_pData, other.m_pCount);
            if (other.m_pCount) --*other.m_pCount;
            return *this;
        }

        // Releases the held object, then shares the other's object and count.
        void Assign(const counted_ptr& other) noexcept
        {
            if (&other == this || other.m_pCount == m_pCount) return;
            Release();
            Share(other.m_pData, other.m_pCount);
        }
        // Releases the held object, then takes the given one with a count of 1
        // (null gives an empty pointer).
        void Reset(T* pointer = nullptr)
        {
            if (pointer && pointer == m_pData) return;
            Release();
            if (pointer)
            {
                try
                {
                    m_pCount = new int(1);
                }
                catch (...)
                {
                    delete pointer;
                    throw;
                }
                m_pData = pointer;
            }
        }

        bool IsSet() const noexcept { return m_pData != nullptr; }
        T* GetPointer() const noexcept { return m_pData; }
        T& operator*() const noexcept { return *m_pData; }
        T* operator->() const noexcept { return m_pData; }
        // Number of pointers sharing the object (0 when empty).
        int UseCount() const noexcept { return m_pCount ? *m_pCount : 0; }

        // A pointer of another class sharing the object when it is one (a
        // run-time type test); empty otherwise.
        template<class U>
        counted_ptr<U> DynamicCast() const noexcept
        {
            counted_ptr<U> result;
            if (U* p = dynamic_cast<U*>(m_pData)) result.Share(p, m_pCount);
            return result;
        }

    private:
        void Share(T* data, int* count) noexcept
        {
            m_pData = data;
            m_pCount = count;
            if (m_pCount) ++*m_pCount;
        }
        void Release() noexcept
        {
            int* count = m_pCount;
            T* data = m_pData;
            m_pCount = nullptr;
            m_pData = nullptr;
            if (count && --*count < 1)
            {
                delete data;
                delete count;
            }
        }

        T* m_pData = nullptr;
        int* m_pCount = nullptr;
    };
}
