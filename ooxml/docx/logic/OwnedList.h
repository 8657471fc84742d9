#pragma once
// An ordered list of owned elements (the w:lvl of an abstract numbering, the
// w:tblStylePr of a style, the w:col of a column set ...): the pointers are
// the list's, deleted with it or when it is cleared; a copy holds copies of
// every item (null entries stay null).
#include <utility>
#include <vector>

namespace OOX::Logic
{
    template<class T>
    class COwnedList : public std::vector<T*>
    {
        using Base = std::vector<T*>;

    public:
        COwnedList() = default;
        COwnedList(const COwnedList& other) : Base()
        {
            for (const T* item : other)
                this->push_back(item ? new T(*item) : nullptr);
        }
        COwnedList(COwnedList&& other) noexcept : Base(std::move(static_cast<Base&>(other))) { other.Base::clear(); }
        COwnedList& operator=(const COwnedList& other)
        {
            if (this != &other)
            {
                COwnedList copy(other);
                clear();
                Base::swap(copy);
            }
            return *this;
        }
        COwnedList& operator=(COwnedList&& other) noexcept
        {
            if (this != &other)
            {
                clear();
                Base::swap(other);
            }
            return *this;
        }
        ~COwnedList() { DeleteItems(); }

        // Deletes every item and empties the list.
        void clear() noexcept
        {
            DeleteItems();
            Base::clear();
        }

    private:
        void DeleteItems() noexcept
        {
            for (T* item : *this)
                delete item;
        }
    };
}
